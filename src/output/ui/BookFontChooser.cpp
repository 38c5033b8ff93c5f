/*
 * Keeps one SbFont as the state behind a button: SetFont and an accepted dialog write it, and both
 * then call showFont so that the caption follows. Only the dialog path emits FontChanged.
 */
#include "BookFontChooser.h"

#include <QFont>
#include <QFontDialog>

BookFontChooser::BookFontChooser(const QString& caption, QWidget* parent)
    : QPushButton(parent), m_caption(caption)
{
    connect(this, &QPushButton::clicked, this, &BookFontChooser::choose);
    showFont();
}

void BookFontChooser::SetFont(const SbFont& font)
{
    m_font = font;
    showFont();
}

void BookFontChooser::GetFont(SbFont& font) const
{
    font.FontName = m_font.FontName;
    font.Size = m_font.Size;
    font.Bold = m_font.Bold;
    font.Italic = m_font.Italic;
    font.Underline = m_font.Underline;
    font.Description = m_font.Description;
    font.Color = m_font.Color;
}

void BookFontChooser::showFont()
{
    // Each style word brings its own leading space, so the pattern needs none before %4: caption
    // Title with Arial 12 bold gives "Title: Arial 12 bold".
    QString style;
    if (m_font.Bold)
        style += tr(" bold");
    if (m_font.Italic)
        style += tr(" italic");
    if (m_font.Underline)
        style += tr(" underlined");
    setText(
        QStringLiteral("%1: %2 %3%4").arg(m_caption, m_font.FontName).arg(m_font.Size).arg(style));
}

void BookFontChooser::choose()
{
    QFont initial(m_font.FontName);
    initial.setPointSize(std::max<int>(1, m_font.Size));
    initial.setBold(m_font.Bold);
    initial.setItalic(m_font.Italic);
    initial.setUnderline(m_font.Underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, this, m_caption);
    if (!ok)
        return;
    // Color and Description do not come from the dialog and keep their values.
    m_font.FontName = chosen.family();
    // pointSize() is -1 for a font sized in pixels; the clamp makes that 1, and the limit of 999
    // fits int16_t.
    m_font.Size = int16_t(std::clamp(chosen.pointSize(), 1, 999));
    m_font.Bold = chosen.bold();
    m_font.Italic = chosen.italic();
    m_font.Underline = chosen.underline();
    showFont();
    Q_EMIT FontChanged();
}
