#pragma once
#include "DrawingSurface.h"
#include "FontMeasureCache.h"
#include "PendingText.h"

#include <QBuffer>
#include <QHash>
#include <QPdfWriter>
#include <atomic>
#include <cairo.h>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;
class QPageLayout;

// A drawing surface that writes a PDF through cairo's PDF backend: page streams
// compressed and fonts embedded as subsets by cairo, written straight to out.
//
// Text is measured with Qt's font metrics for a PDF device at PdfResolution dots per
// inch (FontMeasureCache), exactly as a PainterSurface over a QPdfWriter measures, so
// pages and line breaks are those of the layout; the glyphs are drawn from the font
// file Qt resolves for the family (found through fontconfig) at the measured advances.
//
// Besides drawing, the surface takes the PDF's outline, its links and named
// destinations, and the document's title and author. cairo writes the pages out on a
// thread of the surface's own while the caller draws the next ones.
//
// The same drawing gives the same bytes every time when the creation date is given
// (setCreationDate); without one, cairo puts in the time of writing.
class CairoPdfSurface : public DrawingSurface
{
public:
    // The resolution text is measured at, in dots per inch.
    static constexpr int PdfResolution = 1200;

    // Pages of the layout's paper, in whole points as Qt's PDF writer makes them (the
    // drawable height is that writer's, so the layout breaks pages as it did there).
    CairoPdfSurface(QIODevice* out, const QPageLayout& page);
    ~CairoPdfSurface() override;
    CairoPdfSurface(const CairoPdfSurface&) = delete;
    CairoPdfSurface& operator=(const CairoPdfSurface&) = delete;

    // Several documents into one output (a book): ending a document only makes the
    // next drawing start on a new page. finish() then ends the output.
    void setContinuous(bool continuous) { m_continuous = continuous; }
    // Starts the first page now rather than at the first drawing, so that an output
    // that nothing is drawn on still gets its (blank) first page.
    void begin() { beginPage(); }
    // Writes the rest of the PDF. False when anything failed (see error()).
    bool finish();
    // Pages begun so far.
    int pageCount() const { return m_pages; }
    // The creation date in the metadata, ISO 8601 ("2026-01-31T12:00:00Z"). Set before
    // the first page.
    void setCreationDate(const QString& iso8601);

    int fontPixelHeight() override;
    int fontPixelDescent() override;
    float twipsPerPixelX() const override { return m_measure.twipsPerPixelX(); }
    float twipsPerPixelY() const override { return m_measure.twipsPerPixelY(); }
    float drawableHeight() const override;
    void newPage() override;
    void endDocument() override;
    void drawLine(float x1, float y1, float x2, float y2, uint32_t color) override;
    void drawLines(const std::vector<Line>& lines, uint32_t color) override;
    void fillRect(float x, float y, float width, float height, uint32_t color) override;
    void fillCircle(float cx, float cy, float radius, uint32_t color) override;
    void drawPageFrame(int left, int top, int right, int bottom) override;
    QString error() const override;

    void setDocumentInfo(const QString& title, const QString& author) override;
    void addDestination(const QString& name, float top = 0) override;
    void addOutlineEntry(const QString& title, int level, const QString& destination) override;
    void addLink(float x, float y, float width, float height, const QString& destination) override;

protected:
    void fontChanged() override;
    float measureWidth(QStringView text) override;
    void drawText(float x, float y, QStringView text) override;

private:
    using FontEntry = FontMeasureCache::Entry;
    struct Glyph
    {
        cairo_font_face_t* face = nullptr;
        unsigned long index = 0;
        double advance = 0; // ems, as cairo advances
        // The glyph's advance beyond the width the PDF declares for it (ems).
        double widthShortfall = 0;
    };
    // The cairo fonts of one measured font: its own face and, per character it lacks,
    // the face fontconfig offers for that character.
    struct DrawFont
    {
        const FontEntry* entry = nullptr;
        QString family; // as fontconfig knows it
        int weight = 0; // fontconfig's scale
        int slant = 0;
        cairo_font_face_t* primary = nullptr;
        QHash<char32_t, Glyph> glyphs;
        QHash<cairo_font_face_t*, cairo_scaled_font_t*> scaled; // by face
    };

    using Task = std::function<void(cairo_t*)>;
    void post(Task task);
    void submit();
    struct TextGroup;
    TextGroup& textGroup(uint32_t color, double em);
    void addGlyphs(TextGroup& group, cairo_scaled_font_t* font,
                   const std::vector<cairo_glyph_t>& glyphs);
    void postGlyphs();
    void writePages();
    static cairo_status_t writeOut(void* surface, const unsigned char* data, unsigned int length);

    bool beginPage();
    void startWantedPage();
    bool prepareDrawing();
    void flush();
    void setColor(uint32_t color);
    DrawFont& drawFont(const FontEntry* e);
    Glyph glyphFor(DrawFont& f, char32_t c);
    cairo_scaled_font_t* scaledFont(cairo_font_face_t* face, float points);
    cairo_font_face_t* faceFor(const QString& family, int weight, int slant, char32_t needed);
    void setTagged();

    QBuffer m_measureBuffer;
    QPdfWriter m_measureWriter;
    FontMeasureCache m_measure;
    QIODevice* m_out;
    cairo_surface_t* m_pdf = nullptr;
    cairo_t* m_cr = nullptr;
    bool m_continuous = false;
    bool m_pageWanted = false;
    bool m_begun = false;
    bool m_finished = false;
    bool m_tagged = false;
    int m_pages = 0;
    int m_pagesShown = 0;
    QString m_error;
    FontEntry* m_entry = nullptr;
    uint32_t m_cairoColor = 0xFFFFFFFFu; // none set yet
    cairo_scaled_font_t* m_cairoFont = nullptr;
    // The line of text cairo is writing: while glyphs continue it, cairo places them
    // relative to the ones before (see flush()).
    struct TextLine
    {
        bool open = false;
        double baseline = 0, em = 0; // twips
        double end = 0;              // where cairo reckons the next glyph goes
        // Where cairo reckons the next glyph goes were each glyph put right after the
        // one before since it last wrote out its glyphs: further than ten ems from it,
        // cairo moves to the glyph with an absolute step.
        double buffered = 0;
        double shortfall = 0; // twips the declared widths fell short so far
        cairo_font_face_t* face = nullptr;
    };
    // Glyphs of one font, in the order drawn.
    struct GlyphRun
    {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    // The text of one colour and size not yet handed to cairo (see postGlyphs()).
    struct TextGroup
    {
        uint32_t color = 0;
        double em = 0;
        TextLine line;
        std::vector<GlyphRun> runs;
    };
    PendingText m_pending;
    std::vector<std::unique_ptr<DrawFont>> m_drawFonts;
    QHash<QByteArray, cairo_font_face_t*> m_faces;               // by file and face index
    QHash<QByteArray, cairo_scaled_font_t*> m_scaledFonts;       // by face and size
    std::vector<std::pair<QString, float>> m_destinationsWanted; // for the next page drawn on
    std::vector<int> m_outlineParents;                           // outline entries by level
    int m_outlineEntries = 0;
    std::vector<int> m_outlineIds; // cairo's id of each entry (the writing thread's)

    std::vector<Task> m_batch;       // not yet handed to the writing thread
    std::vector<TextGroup> m_groups; // not yet in the batch
    std::deque<std::vector<Task>> m_queue;
    std::mutex m_queueMutex;
    std::condition_variable m_queueReady;
    std::condition_variable m_queueRoom;
    bool m_closing = false;
    std::atomic<bool> m_writeFailed{false}; // set on the writing thread
    std::thread m_writer;
};
