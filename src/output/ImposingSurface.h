#pragma once
#include "DrawingSurface.h"
#include "Imposition.h"

#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

// A drawing surface that imposes the pages drawn on it onto the sheets of another
// surface (the target): two pages a sheet side, 2-up or in booklet order, each page
// moved (and, on a sheet that is not twice the page, scaled) into its half.
//
// The layout measures through the target in the page's own fonts, so lines break as
// they would on the page alone. Pages are recorded as they are drawn and drawn onto
// the target once their sheet side is known: 2-up as each pair is complete, a booklet
// when its document ends (its first sheet holds the last page). A half without a page
// stays blank. Destinations and links move with their page onto the sheet; outline
// entries and the document's information go straight to the target.
class ImposingSurface : public DrawingSurface
{
public:
    // Over a target the caller keeps and finishes.
    ImposingSurface(DrawingSurface& target, imposition::Layout layout,
                    const imposition::Sheet& sheet);
    // Over a target of its own, which goes with it (ending a print job).
    ImposingSurface(std::unique_ptr<DrawingSurface> target, imposition::Layout layout,
                    const imposition::Sheet& sheet);
    ~ImposingSurface() override;
    ImposingSurface(const ImposingSurface&) = delete;
    ImposingSurface& operator=(const ImposingSurface&) = delete;

    // Several documents into one output: ending a document only makes the next
    // drawing start on a new page, and finish() imposes the pages. Otherwise ending a
    // document imposes its pages and ends the target's document.
    void setContinuous(bool continuous) { m_continuous = continuous; }
    // Starts the first page now (an output nothing is drawn on still gets a page).
    void begin();
    // Draws the pages not yet on the target's sheets onto them.
    void finish();
    // Pages begun so far (not sheet sides).
    int pageCount() const { return int(m_pages.size()); }
    // Sheet sides drawn on the target so far.
    int sidesDrawn() const { return m_sidesDrawn; }

    int fontPixelHeight() override;
    int fontPixelDescent() override;
    float twipsPerPixelX() const override { return m_target.twipsPerPixelX(); }
    float twipsPerPixelY() const override { return m_target.twipsPerPixelY(); }
    float drawableHeight() const override;
    void newPage() override;
    void endDocument() override;
    void drawLine(float x1, float y1, float x2, float y2, uint32_t color) override;
    void drawLines(const std::vector<Line>& lines, uint32_t color) override;
    void fillRect(float x, float y, float width, float height, uint32_t color) override;
    void fillCircle(float cx, float cy, float radius, uint32_t color) override;
    void drawPageFrame(int, int, int, int) override {}
    QString error() const override { return m_target.error(); }

    void setDocumentInfo(const QString& title, const QString& author) override;
    void addDestination(const QString& name, float top = 0) override;
    void addOutlineEntry(const QString& title, int level, const QString& destination) override;
    void addLink(float x, float y, float width, float height, const QString& destination) override;

protected:
    void fontChanged() override;
    float measureWidth(QStringView text) override;
    void drawText(float x, float y, QStringView text) override;

private:
    // A page's drawing, kept small while a booklet waits for its last page: texts
    // and names in one string per page, the lines of a diagram in one list.
    struct Text
    {
        int font; // in m_fonts
        uint32_t color;
        float x, y;
        int start, length; // in the page's text
    };
    struct Lines
    {
        int start, count; // in the page's lines
        uint32_t color;
    };
    struct Rect
    {
        float x, y, width, height;
        uint32_t color;
    };
    struct Circle
    {
        float cx, cy, radius;
        uint32_t color;
    };
    struct Destination
    {
        int start, length; // the name, in the page's text
        float top;         // twips below the page's top edge
    };
    struct Link
    {
        float x, y, width, height;
        int start, length; // the destination, in the page's text
    };
    using Command = std::variant<Text, Lines, Rect, Circle, Destination, Link>;
    struct Page
    {
        std::vector<Command> commands;
        QString text;
        std::vector<Line> lines;
        // Gives back the room kept for growth once the page is complete.
        void squeeze();
        // Puts text into the page's text: where it starts and its length.
        std::pair<int, int> store(QStringView s);
    };

    void startPage();
    Page& pageForDrawing();
    int fontIndex();
    void imposeReadySides();
    void drawSide(const imposition::SheetSide& side);
    void drawPage(const Page& page, int slot);
    void syncFont();

    std::unique_ptr<DrawingSurface> m_owned;
    DrawingSurface& m_target;
    imposition::Layout m_layout;
    imposition::Sheet m_sheet;
    bool m_continuous = false;
    bool m_pageWanted = false;
    std::vector<Page> m_pages;     // every page begun; emptied once on a sheet
    int m_firstPageOfDocument = 0; // where the current document's pages begin
    int m_pagesImposed = 0;        // pages before this are on the target
    int m_sidesDrawn = 0;
    QList<QPair<QString, float>> m_destinationsWanted; // name and top, for the next page drawn on
    std::vector<Font> m_fonts;                         // the fonts texts were drawn in
};
