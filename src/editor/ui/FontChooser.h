#pragma once
#include "model/SbFont.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;
class UserInteraction;

// Shows and edits one stored font: a description above, a sample reading
// "<size> pt. <name>" drawn in the font and its colour, a "Font" button that opens
// the font dialog and a "Colour" button that opens the colour palette. FontChanged
// follows a font or colour chosen there.
class FontChooser : public QWidget
{
    Q_OBJECT
public:
    explicit FontChooser(QWidget* parent = nullptr);

    // The font dialog goes through this seam; without one it is the program's own.
    void setInteraction(UserInteraction* ui) { m_ui = ui; }

    QString FontName() const { return m_font.FontName; }
    void setFontName(const QString& name);
    bool Bold() const { return m_font.Bold; }
    void setBold(bool on);
    bool Italic() const { return m_font.Italic; }
    void setItalic(bool on);
    bool Underline() const { return m_font.Underline; }
    void setUnderline(bool on);
    int16_t Size() const { return m_font.Size; }
    void setSize(int16_t points);
    uint32_t Color() const { return m_font.Color; }
    void setColor(uint32_t bgr);
    QString Description() const { return m_font.Description; }
    void setDescription(const QString& text);

    // Copies all seven members from the font.
    void SetFont(const SbFont& font);
    // Copies name, bold, italic, underline, size and colour (not the description).
    void GetFont(SbFont& font) const;

    // The sample's text, "18 pt. Times New Roman".
    QString sampleText() const;

    // What the "Font" button does.
    void chooseFont();
    // What the "Colour" button does: the colour palette below the button; a colour
    // picked there becomes the font's and raises FontChanged.
    void chooseColor();

Q_SIGNALS:
    void FontChanged();

private:
    void redraw();

    SbFont m_font;
    UserInteraction* m_ui = nullptr;
    QLabel* lblFontDescription;
    QLabel* lblFont;
    QPushButton* cmdFont;
    QPushButton* cmdColor;
};
