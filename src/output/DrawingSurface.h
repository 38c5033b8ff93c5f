#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class SbFont;

// A page-drawing target measured in twips (1/1440 inch), y growing downwards, the
// origin at the top-left corner of the drawable area. Text is placed with the top
// of its cell at the current position, never its baseline.
//
// The base class keeps the current position, font and colour; a concrete surface
// supplies measuring and drawing for the font it is told about in fontChanged().
class DrawingSurface
{
public:
    struct Font
    {
        QString name = QStringLiteral("Arial");
        float size = 10.0f;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const Font& o) const
        {
            return size == o.size && bold == o.bold && italic == o.italic &&
                   underline == o.underline && name == o.name;
        }
        bool operator!=(const Font& o) const { return !(*this == o); }
    };

    virtual ~DrawingSurface() = default;

    float currentX() const { return m_x; }
    float currentY() const { return m_y; }
    void setCurrentX(float x) { m_x = x; }
    void setCurrentY(float y) { m_y = y; }
    void setPosition(float x, float y) { m_x = x, m_y = y; }

    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    void setFont(const QString& name, float size, bool bold = false, bool italic = false,
                 bool underline = false);
    float fontSize() const { return m_font.size; }
    void setFontSize(float size);

    uint32_t foreColor() const { return m_color; } // 0x00BBGGRR
    void setForeColor(uint32_t color) { m_color = color; }

    // Width of text in the current font; height of text, which is one line of the
    // current font per line of text (so the empty text is one line high).
    float textWidth(QStringView text);
    float textHeight(QStringView text);

    // The current font's height and descent in device pixels, and the size of one
    // device pixel in twips.
    virtual int fontPixelHeight() = 0;
    virtual int fontPixelDescent() = 0;
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;

    // Draws text with its cell's top-left at the current position. Staying on the
    // line advances x by the text's width; ending the line returns x to 0 and moves
    // y down one line of the current font.
    void print(QStringView text, bool endLine);

    virtual float drawableHeight() const = 0;

    // Page operations of a printing device; a screen surface ignores them.
    virtual void newPage() {}
    virtual void endDocument() {}
    virtual void drawLine(float x1, float y1, float x2, float y2, uint32_t color) = 0;
    // Chord diagrams: many lines of one colour at once, a filled rectangle and a filled
    // disc. By default drawn with drawLine; a device that can does each in one call.
    struct Line
    {
        float x1, y1, x2, y2;
    };
    virtual void drawLines(const std::vector<Line>& lines, uint32_t color);
    virtual void fillRect(float x, float y, float width, float height, uint32_t color);
    virtual void fillCircle(float cx, float cy, float radius, uint32_t color);

    // Preview operations: clear the surface; fill a rectangle given in device pixels
    // with white and outline it in the foreground colour.
    virtual void clear() {}
    virtual void drawPageFrame(int left, int top, int right, int bottom) = 0;

    // Navigation and metadata of a PDF; other devices ignore them. A destination is a
    // named place: the top of the page that the next drawing lands on, or top twips
    // below it (a song below another on the page). Outline entries
    // (level 0 at the top, each deeper level under the last entry one level up) and
    // links (a rectangle in twips on the current page) lead to destinations.
    virtual void setDocumentInfo(const QString& /*title*/, const QString& /*author*/) {}
    virtual void addDestination(const QString& /*name*/, float /*top*/ = 0) {}
    virtual void addOutlineEntry(const QString& /*title*/, int /*level*/,
                                 const QString& /*destination*/)
    {
    }
    virtual void addLink(float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                         const QString& /*destination*/)
    {
    }

    // Description of the last failure of the device (empty while all is well).
    virtual QString error() const { return QString(); }

protected:
    virtual void fontChanged() = 0;
    virtual float measureWidth(QStringView text) = 0;
    virtual void drawText(float x, float y, QStringView text) = 0;

private:
    float m_x = 0;
    float m_y = 0;
    Font m_font;
    uint32_t m_color = 0;
    bool m_fontKnown = false;
};

// Puts a stored font onto the surface: name, size, bold, italic and underline, and
// its colour as the foreground colour.
void SetFont(const SbFont& font, DrawingSurface& surface);
// Reads the surface's current font and foreground colour into font. The stored size is
// whole points (rounded); a surface without a font name or with a size below one point
// leaves that field as it was. The description is never touched.
void GetFont(SbFont& font, const DrawingSurface& surface);
DrawingSurface::Font surfaceFont(const SbFont& font);
