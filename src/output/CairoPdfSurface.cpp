#include "CairoPdfSurface.h"

#include "base/Units.h"

#include <QIODevice>
#include <QPageLayout>
#include <QRawFont>
#include <algorithm>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <utility>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace {
constexpr double TwipsPerPoint = units::TwipsPerPoint;
// Rules are half a point wide, so that they stay visible on a fine printer.
constexpr double RuleWidth = 10;

// A value for cairo's tag attributes: a single-quoted string.
QByteArray quoted(const QString& text)
{
    QByteArray s = text.toUtf8();
    s.replace("\\", "\\\\");
    s.replace("'", "\\'");
    return '\'' + s + '\'';
}

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 2);
}

int fcWeight(const QRawFont& raw)
{
    return FcWeightFromOpenType(raw.weight());
}

int fcSlant(const QRawFont& raw)
{
    switch (raw.style()) {
    case QFont::StyleItalic:
        return FC_SLANT_ITALIC;
    case QFont::StyleOblique:
        return FC_SLANT_OBLIQUE;
    default:
        return FC_SLANT_ROMAN;
    }
}
} // namespace

CairoPdfSurface::CairoPdfSurface(QIODevice* out, const QPageLayout& page)
    : m_measureWriter(&m_measureBuffer),
      m_measure((m_measureWriter.setPageLayout(page), m_measureWriter.setResolution(PdfResolution),
                 &m_measureWriter)),
      m_out(out)
{
    const QRect points = page.fullRectPoints();
    m_pdf = cairo_pdf_surface_create_for_stream(writeOut, this, points.width(), points.height());
    cairo_pdf_surface_set_metadata(m_pdf, CAIRO_PDF_METADATA_CREATOR, "Cantorelle");
    m_cr = cairo_create(m_pdf);
    // The surface draws in twips, like the layout.
    cairo_scale(m_cr, 1.0 / TwipsPerPoint, 1.0 / TwipsPerPoint);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_BEVEL);
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS)
        m_error = QStringLiteral("The PDF could not be started: %1.")
                      .arg(QString::fromUtf8(cairo_status_to_string(cairo_status(m_cr))));
    m_writer = std::thread([this] { writePages(); });
}

cairo_status_t CairoPdfSurface::writeOut(void* surface, const unsigned char* data,
                                         unsigned int length)
{
    auto* self = static_cast<CairoPdfSurface*>(surface);
    if (self->m_out->write(reinterpret_cast<const char*>(data), qint64(length)) == qint64(length))
        return CAIRO_STATUS_SUCCESS;
    self->m_writeFailed = true;
    return CAIRO_STATUS_WRITE_ERROR;
}

float CairoPdfSurface::drawableHeight() const
{
    return float(m_measureWriter.height()) * m_measure.twipsPerPixelY();
}

QString CairoPdfSurface::error() const
{
    if (m_error.isEmpty() && m_writeFailed)
        return QStringLiteral("The PDF could not be written.");
    return m_error;
}

// cairo turns each finished page into PDF (replaying it, compressing it, writing it
// out) on a thread of its own, while the caller goes on drawing the next pages: the
// drawing calls are queued in order, a batch at a time, and only that thread touches
// the cairo context and surface until finish().
void CairoPdfSurface::post(Task task)
{
    postGlyphs();
    m_batch.push_back(std::move(task));
    if (m_batch.size() >= 1024)
        submit();
}

// The text of a page waits in groups, one per colour and size, until the page ends or
// something other than text is drawn; then each group goes to cairo as one text
// object: a page's lyrics are one run of glyphs with a move to each line, rather than
// a text object (and its matrix, colour and font) for every line. The text does not
// overlap, so only the order it is written in changes, never what the page shows;
// anything else drawn first sends the text before it on, so that what overlaps stays
// in its order.
CairoPdfSurface::TextGroup& CairoPdfSurface::textGroup(uint32_t color, double em)
{
    for (TextGroup& g : m_groups)
        if (g.color == color && g.em == em)
            return g;
    m_groups.push_back(TextGroup{color, em, TextLine{}, {}});
    return m_groups.back();
}

void CairoPdfSurface::addGlyphs(TextGroup& group, cairo_scaled_font_t* font,
                                const std::vector<cairo_glyph_t>& glyphs)
{
    if (group.runs.empty() || group.runs.back().font != font)
        group.runs.push_back(GlyphRun{font, {}});
    std::vector<cairo_glyph_t>& run = group.runs.back().glyphs;
    run.insert(run.end(), glyphs.begin(), glyphs.end());
}

void CairoPdfSurface::postGlyphs()
{
    if (m_groups.empty())
        return;
    std::vector<TextGroup> groups = std::move(m_groups);
    m_groups = {};
    for (TextGroup& group : groups) {
        if (group.color != m_cairoColor) {
            m_cairoColor = group.color;
            m_batch.push_back([color = group.color](cairo_t* cr) {
                cairo_set_source_rgb(cr, double(color & 0xFF) / 255.0,
                                     double((color >> 8) & 0xFF) / 255.0,
                                     double((color >> 16) & 0xFF) / 255.0);
            });
        }
        for (GlyphRun& run : group.runs) {
            const bool change = m_cairoFont != run.font;
            m_cairoFont = run.font;
            m_batch.push_back(
                [change, font = run.font, glyphs = std::move(run.glyphs)](cairo_t* cr) {
                    if (change)
                        cairo_set_scaled_font(cr, font);
                    cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
                });
        }
    }
}

void CairoPdfSurface::submit()
{
    postGlyphs();
    if (m_batch.empty())
        return;
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // A few pages ahead at most, so that a long book does not pile up in memory.
    m_queueRoom.wait(lock, [this] { return m_queue.size() < 8; });
    m_queue.push_back(std::move(m_batch));
    m_batch = {};
    m_queueReady.notify_one();
}

void CairoPdfSurface::writePages()
{
    for (;;) {
        std::vector<Task> batch;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueReady.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                return;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
            m_queueRoom.notify_one();
        }
        for (Task& task : batch)
            task(m_cr);
    }
}

CairoPdfSurface::~CairoPdfSurface()
{
    finish();
    for (cairo_scaled_font_t* f : std::as_const(m_scaledFonts))
        cairo_scaled_font_destroy(f);
    for (cairo_font_face_t* f : std::as_const(m_faces))
        cairo_font_face_destroy(f);
}

void CairoPdfSurface::setCreationDate(const QString& iso8601)
{
    post([this, date = iso8601.toUtf8()](cairo_t*) {
        cairo_pdf_surface_set_metadata(m_pdf, CAIRO_PDF_METADATA_CREATE_DATE, date.constData());
    });
}

void CairoPdfSurface::setDocumentInfo(const QString& title, const QString& author)
{
    post([this, title = title.toUtf8(), author = author.toUtf8()](cairo_t*) {
        if (!title.isEmpty())
            cairo_pdf_surface_set_metadata(m_pdf, CAIRO_PDF_METADATA_TITLE, title.constData());
        if (!author.isEmpty())
            cairo_pdf_surface_set_metadata(m_pdf, CAIRO_PDF_METADATA_AUTHOR, author.constData());
    });
}

bool CairoPdfSurface::finish()
{
    if (m_finished)
        return m_error.isEmpty();
    flush();
    m_finished = true;
    m_pageWanted = false;
    // cairo leaves out a last page with nothing on it; a page begun here is kept.
    if (m_begun && m_pages > m_pagesShown)
        post([](cairo_t* cr) { cairo_show_page(cr); });
    if (m_tagged)
        post([](cairo_t* cr) { cairo_tag_end(cr, "Document"); });
    submit();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_closing = true;
    }
    m_queueReady.notify_one();
    m_writer.join();
    const cairo_status_t drawing = cairo_status(m_cr);
    cairo_destroy(m_cr);
    m_cr = nullptr;
    cairo_surface_finish(m_pdf);
    cairo_status_t status = cairo_surface_status(m_pdf);
    if (status == CAIRO_STATUS_SUCCESS)
        status = drawing;
    cairo_surface_destroy(m_pdf);
    m_pdf = nullptr;
    if (status != CAIRO_STATUS_SUCCESS && m_error.isEmpty())
        m_error = QStringLiteral("The PDF could not be written: %1.")
                      .arg(QString::fromUtf8(cairo_status_to_string(status)));
    return m_error.isEmpty();
}

void CairoPdfSurface::fontChanged()
{
    m_entry = m_measure.select(font());
}

int CairoPdfSurface::fontPixelHeight()
{
    return m_entry ? m_entry->pixelHeight : 0;
}

int CairoPdfSurface::fontPixelDescent()
{
    return m_entry ? m_entry->pixelDescent : 0;
}

float CairoPdfSurface::measureWidth(QStringView text)
{
    return m_entry ? m_measure.width(*m_entry, text) : 0.0f;
}

bool CairoPdfSurface::beginPage()
{
    if (m_finished || !m_error.isEmpty())
        return false;
    if (!m_begun) {
        m_begun = true;
        m_pages = 1;
    }
    return true;
}

void CairoPdfSurface::startWantedPage()
{
    if (!m_pageWanted)
        return;
    m_pageWanted = false;
    post([](cairo_t* cr) { cairo_show_page(cr); });
    submit();
    ++m_pagesShown;
    ++m_pages;
}

// Readies the page the next drawing goes on, and puts the destinations asked for
// on it.
bool CairoPdfSurface::prepareDrawing()
{
    if (!beginPage())
        return false;
    startWantedPage();
    for (const auto& [name, top] : m_destinationsWanted) {
        // cairo takes the place in points from the page's top-left corner.
        QByteArray attributes = "name=" + quoted(name);
        if (top > 0)
            attributes += " x=0 y=" + number(double(top) / TwipsPerPoint);
        post([attributes](cairo_t* cr) {
            cairo_tag_begin(cr, CAIRO_TAG_DEST, attributes.constData());
            cairo_tag_end(cr, CAIRO_TAG_DEST);
        });
    }
    m_destinationsWanted.clear();
    return true;
}

void CairoPdfSurface::setColor(uint32_t color)
{
    postGlyphs(); // the text before goes on in its own colour
    if (color == m_cairoColor)
        return;
    m_cairoColor = color;
    post([color](cairo_t* cr) {
        cairo_set_source_rgb(cr, double(color & 0xFF) / 255.0, double((color >> 8) & 0xFF) / 255.0,
                             double((color >> 16) & 0xFF) / 255.0);
    });
}

cairo_font_face_t* CairoPdfSurface::faceFor(const QString& family, int weight, int slant,
                                            char32_t needed)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, slant);
    if (needed) {
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, needed);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcCharSetDestroy(chars);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if ((needed && (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) != FcResultMatch ||
                    !FcCharSetHasChar(has, needed))) ||
        FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        FcPatternDestroy(match);
        return nullptr;
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    const QByteArray key = QByteArray(reinterpret_cast<const char*>(file)) + '#' +
                           QByteArray::number(index) + '#' + QByteArray::number(weight) + '#' +
                           QByteArray::number(slant);
    cairo_font_face_t* face = m_faces.value(key);
    if (!face) {
        face = cairo_ft_font_face_create_for_pattern(match);
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            face = nullptr;
        } else {
            m_faces.insert(key, face);
        }
    }
    FcPatternDestroy(match);
    return face;
}

cairo_scaled_font_t* CairoPdfSurface::scaledFont(cairo_font_face_t* face, float points)
{
    const QByteArray key = QByteArray::number(quintptr(face)) + '@' + QByteArray::number(points);
    if (cairo_scaled_font_t* f = m_scaledFonts.value(key))
        return f;
    cairo_matrix_t size, ctm;
    cairo_matrix_init_scale(&size, double(points) * TwipsPerPoint, double(points) * TwipsPerPoint);
    cairo_matrix_init_scale(&ctm, 1.0 / TwipsPerPoint, 1.0 / TwipsPerPoint);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* f = cairo_scaled_font_create(face, &size, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(f) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(f);
        return nullptr;
    }
    m_scaledFonts.insert(key, f);
    return f;
}

CairoPdfSurface::DrawFont& CairoPdfSurface::drawFont(const FontEntry* e)
{
    for (const auto& f : m_drawFonts)
        if (f->entry == e)
            return *f;
    auto f = std::make_unique<DrawFont>();
    f->entry = e;
    // The face Qt chose for the font (a family may stand in for another), found again
    // through fontconfig by its own family and style.
    const QRawFont raw = QRawFont::fromFont(e->font);
    f->family = raw.isValid() ? raw.familyName() : e->font.family();
    f->weight = raw.isValid() ? fcWeight(raw) : (e->key.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    f->slant = raw.isValid() ? fcSlant(raw) : (e->key.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    f->primary = faceFor(f->family, f->weight, f->slant, 0);
    m_drawFonts.push_back(std::move(f));
    return *m_drawFonts.back();
}

CairoPdfSurface::Glyph CairoPdfSurface::glyphFor(DrawFont& f, char32_t c)
{
    auto it = f.glyphs.constFind(c);
    if (it != f.glyphs.constEnd())
        return *it;
    const float points = f.entry->key.size > 0 ? f.entry->key.size : 1.0f;
    auto find = [&](cairo_font_face_t* face) {
        Glyph g{face, 0, 0, 0};
        cairo_scaled_font_t* font = face ? scaledFont(face, points) : nullptr;
        FT_Face ft = font ? cairo_ft_scaled_font_lock_face(font) : nullptr;
        if (!ft)
            return g;
        g.index = FT_Get_Char_Index(ft, c);
        // cairo declares each glyph's width in the PDF in whole thousandths of an em,
        // cut off, while it places the next glyph from the glyph's exact advance.
        FT_Fixed advance = 0;
        if (g.index && ft->units_per_EM &&
            FT_Get_Advance(ft, FT_UInt(g.index), FT_LOAD_NO_SCALE, &advance) == 0) {
            const double width = double(advance) / double(ft->units_per_EM);
            g.advance = width;
            g.widthShortfall = width - double(long(width * 1000)) / 1000.0;
        }
        cairo_ft_scaled_font_unlock_face(font);
        return g;
    };
    Glyph g = find(f.primary);
    if (g.index == 0) {
        // A character the font lacks comes from the font fontconfig offers for it,
        // as Qt draws it.
        const Glyph fallback = find(faceFor(f.family, f.weight, f.slant, c));
        if (fallback.index)
            g = fallback;
    }
    f.glyphs.insert(c, g);
    return g;
}

void CairoPdfSurface::drawText(float x, float y, QStringView text)
{
    if (!m_entry || !prepareDrawing())
        return;
    // Characters that continue the pending text on the same baseline join it.
    if (!m_pending.continues(m_entry, foreColor(), x, y)) {
        flush();
        m_pending.start(m_entry, foreColor(), x, y);
    }
    m_pending.append(text, measureWidth(text));
}

// Draws the pending text as glyphs at the advances it was measured with.
//
// A PDF viewer advances by the widths the PDF declares, which cairo cuts off to whole
// thousandths of an em, while cairo works out the small moves between the glyphs of
// a line from their exact advances: left alone, a line of text would creep left by up
// to half a point. So each glyph is handed to cairo that much further right as the
// declared widths before it on the line fall short. cairo starts a line afresh (at a
// position of its own) after anything but text, a change of colour or size, another
// baseline, or a jump of more than ten ems; the shortfall counts from there.
void CairoPdfSurface::flush()
{
    if (m_pending.isEmpty() || m_finished)
        return;
    FontEntry* e = m_pending.entry();
    DrawFont& f = drawFont(e);
    const float tppX = m_measure.twipsPerPixelX();
    const float points = e->key.size > 0 ? e->key.size : 1.0f;
    const double em = double(points) * TwipsPerPoint;
    const double baseline = double(m_pending.y()) +
                            double(e->pixelHeight - e->pixelDescent) * m_measure.twipsPerPixelY();
    TextGroup& group = textGroup(m_pending.color(), em);
    TextLine& line = group.line;
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(size_t(m_pending.text().size()));
    cairo_font_face_t* runFace = nullptr;
    auto showRun = [&] {
        if (glyphs.empty() || !runFace)
            return;
        auto scaled = f.scaled.find(runFace);
        if (scaled == f.scaled.end())
            scaled = f.scaled.insert(runFace, scaledFont(runFace, points));
        if (cairo_scaled_font_t* font = *scaled)
            addGlyphs(group, font, glyphs);
        glyphs.clear();
    };
    double advance = 0;
    const QString& text = m_pending.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        char32_t c = u;
        float width = 0;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
            width = float(e->metrics.horizontalAdvance(text.mid(i, 2))) * tppX;
            ++i;
        } else {
            width = m_measure.charWidth(*e, u);
            if (u < 0x20 || QChar::isSurrogate(u))
                c = 0;
        }
        if (c != 0) {
            const Glyph g = glyphFor(f, c);
            if (g.face) {
                if (g.face != runFace) {
                    showRun();
                    runFace = g.face;
                }
                const double x = double(m_pending.x()) + advance;
                if (g.face != line.face) // cairo writes out its glyphs before a new font
                    line.buffered = line.end;
                const bool continues = line.open && line.baseline == baseline && line.em == em &&
                                       std::fabs(x + line.shortfall - line.buffered) <= 10 * em;
                if (!continues)
                    line = TextLine{true, baseline, em, 0, 0, 0, nullptr};
                const double at = x + line.shortfall;
                if (!continues)
                    line.buffered = at;
                glyphs.push_back(cairo_glyph_t{g.index, at, baseline});
                line.end = at + g.advance * em;
                line.buffered += g.advance * em;
                line.shortfall += g.widthShortfall * em;
                line.face = g.face;
            }
        }
        advance += double(width);
    }
    showRun();
    if (e->font.underline()) {
        setColor(m_pending.color());
        const double y = baseline + e->metrics.underlinePos() * m_measure.twipsPerPixelY();
        const double width = std::max(1.0, e->metrics.lineWidth()) * tppX;
        post([width, x = double(m_pending.x()), y, advance](cairo_t* cr) {
            cairo_set_line_width(cr, width);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + advance, y);
            cairo_stroke(cr);
        });
    }
    m_pending.clear();
}

void CairoPdfSurface::newPage()
{
    flush();
    if (!beginPage())
        return;
    m_pageWanted = true;
    startWantedPage();
}

void CairoPdfSurface::endDocument()
{
    flush();
    if (m_continuous) {
        if (m_begun && !m_finished)
            m_pageWanted = true;
        return;
    }
    finish();
}

void CairoPdfSurface::drawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    drawLines({Line{x1, y1, x2, y2}}, color);
}

void CairoPdfSurface::drawLines(const std::vector<Line>& lines, uint32_t color)
{
    flush();
    if (lines.empty() || !prepareDrawing())
        return;
    setColor(color);
    post([width = std::max(double(m_measure.twipsPerPixelX()), RuleWidth), lines](cairo_t* cr) {
        cairo_set_line_width(cr, width);
        for (const Line& l : lines) {
            cairo_move_to(cr, double(l.x1), double(l.y1));
            cairo_line_to(cr, double(l.x2), double(l.y2));
        }
        cairo_stroke(cr);
    });
}

void CairoPdfSurface::fillCircle(float cx, float cy, float radius, uint32_t color)
{
    flush();
    if (!prepareDrawing())
        return;
    // A dot drawn as a very short line with a round cap as wide as the disc: a PDF holds
    // it in a few bytes where a circle takes four curves, and a book has thousands.
    setColor(color);
    post([cx, cy, radius](cairo_t* cr) {
        cairo_set_line_width(cr, 2.0 * double(radius));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, double(cx), double(cy));
        cairo_line_to(cr, double(cx) + 0.01, double(cy));
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    });
}

void CairoPdfSurface::fillRect(float x, float y, float width, float height, uint32_t color)
{
    flush();
    if (!prepareDrawing())
        return;
    setColor(color);
    post([x, y, width, height](cairo_t* cr) {
        cairo_rectangle(cr, double(x), double(y), double(width), double(height));
        cairo_fill(cr);
    });
}

void CairoPdfSurface::drawPageFrame(int left, int top, int right, int bottom)
{
    flush();
    if (!prepareDrawing())
        return;
    const double tppX = m_measure.twipsPerPixelX(), tppY = m_measure.twipsPerPixelY();
    setColor(0xFFFFFF);
    post([=](cairo_t* cr) {
        cairo_rectangle(cr, left * tppX, top * tppY, (right - left) * tppX, (bottom - top) * tppY);
        cairo_fill(cr);
    });
    setColor(foreColor());
    post([=](cairo_t* cr) {
        cairo_rectangle(cr, left * tppX, top * tppY, (right - left) * tppX, (bottom - top) * tppY);
        cairo_set_line_width(cr, tppX);
        cairo_stroke(cr);
    });
}

void CairoPdfSurface::setTagged()
{
    // cairo writes a link's annotation into the document's structure; without a
    // structure element around it the PDF would refer to objects it never writes.
    if (m_tagged)
        return;
    post([](cairo_t* cr) { cairo_tag_begin(cr, "Document", ""); });
    m_tagged = true;
}

void CairoPdfSurface::addDestination(const QString& name, float top)
{
    m_destinationsWanted.emplace_back(name, top);
}

void CairoPdfSurface::addOutlineEntry(const QString& title, int level, const QString& destination)
{
    if (m_finished)
        return;
    // An entry is known by its number here and by cairo's id on the writing thread.
    level = std::clamp(level, 0, int(m_outlineParents.size()));
    const int parent = level == 0 ? 0 : m_outlineParents[size_t(level - 1)];
    const int entry = ++m_outlineEntries;
    m_outlineParents.resize(size_t(level) + 1);
    m_outlineParents[size_t(level)] = entry;
    post([this, parent, entry, title = title.toUtf8(),
          link = "dest=" + quoted(destination)](cairo_t*) {
        const int id = cairo_pdf_surface_add_outline(
            m_pdf, parent == 0 ? CAIRO_PDF_OUTLINE_ROOT : m_outlineIds[size_t(parent)],
            title.constData(), link.constData(), cairo_pdf_outline_flags_t(0));
        m_outlineIds.resize(size_t(entry) + 1);
        m_outlineIds[size_t(entry)] = id;
    });
}

void CairoPdfSurface::addLink(float x, float y, float width, float height,
                              const QString& destination)
{
    flush();
    if (!prepareDrawing())
        return;
    setTagged();
    // cairo takes a link's rectangle in points from the page's top-left corner.
    auto points = [](float twips) { return number(double(twips) / TwipsPerPoint); };
    const QByteArray attributes = "rect=[" + points(x) + ' ' + points(y) + ' ' + points(width) +
                                  ' ' + points(height) + "] dest=" + quoted(destination);
    post([attributes](cairo_t* cr) {
        cairo_tag_begin(cr, CAIRO_TAG_LINK, attributes.constData());
        cairo_tag_end(cr, CAIRO_TAG_LINK);
    });
}
