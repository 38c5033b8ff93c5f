#include "FontChooser.h"

#include "base/ui/QtInteraction.h"
#include "editor/SelectionFont.h"
#include "editor/ui/frmColor.h"
#include "model/BgrColor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FontChooser::FontChooser(QWidget* parent) : QWidget(parent)
{
    lblFontDescription = new QLabel(this);
    lblFontDescription->setObjectName(QStringLiteral("lblFontDescription"));
    lblFont = new QLabel(this);
    lblFont->setObjectName(QStringLiteral("lblFont"));
    lblFont->setFrameShape(QFrame::Box);
    lblFont->setAutoFillBackground(true);
    lblFont->setBackgroundRole(QPalette::Base);
    lblFont->setMinimumWidth(160);
    // Room inside the frame, so a large or underlined sample never touches it.
    lblFont->setMargin(4);
    cmdFont = new QPushButton(tr("Font"), this);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    // The font dialog has no colour of its own: the palette chooses it.
    cmdColor = new QPushButton(tr("Colour"), this);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));

    auto* row = new QHBoxLayout;
    row->addWidget(lblFont, 1);
    row->addWidget(cmdFont);
    row->addWidget(cmdColor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(lblFontDescription);
    column->addLayout(row);

    connect(cmdFont, &QPushButton::clicked, this, &FontChooser::chooseFont);
    connect(cmdColor, &QPushButton::clicked, this, &FontChooser::chooseColor);
    redraw();
}

void FontChooser::setFontName(const QString& name)
{
    m_font.FontName = name;
    redraw();
}
void FontChooser::setBold(bool on)
{
    m_font.Bold = on;
    redraw();
}
void FontChooser::setItalic(bool on)
{
    m_font.Italic = on;
    redraw();
}
void FontChooser::setUnderline(bool on)
{
    m_font.Underline = on;
    redraw();
}
void FontChooser::setSize(int16_t points)
{
    m_font.Size = points;
    redraw();
}
void FontChooser::setColor(uint32_t bgr)
{
    m_font.Color = bgr;
    redraw();
}
void FontChooser::setDescription(const QString& text)
{
    m_font.Description = text;
    // The descriptions a new book gets are English in its file; the label shows
    // them in the user's language (any other text as it stands).
    lblFontDescription->setText(QCoreApplication::translate("SbFont", text.toUtf8().constData()));
}

void FontChooser::SetFont(const SbFont& font)
{
    m_font.FontName = font.FontName;
    m_font.Bold = font.Bold;
    m_font.Italic = font.Italic;
    m_font.Underline = font.Underline;
    m_font.Size = font.Size;
    m_font.Color = font.Color;
    setDescription(font.Description);
    redraw();
}

void FontChooser::GetFont(SbFont& font) const
{
    font.FontName = m_font.FontName;
    font.Bold = m_font.Bold;
    font.Italic = m_font.Italic;
    font.Underline = m_font.Underline;
    font.Size = m_font.Size;
    font.Color = m_font.Color;
}

QString FontChooser::sampleText() const
{
    return QStringLiteral("%1 pt. %2").arg(m_font.Size).arg(m_font.FontName);
}

void FontChooser::redraw()
{
    lblFont->setFont(docformat::qfontFromSbFont(m_font));
    QPalette p = lblFont->palette();
    // On the Base background a label writes in the Text role, not WindowText.
    p.setColor(QPalette::WindowText, colorFromBgr(m_font.Color));
    p.setColor(QPalette::Text, colorFromBgr(m_font.Color));
    lblFont->setPalette(p);
    lblFont->setText(sampleText());
}

void FontChooser::chooseFont()
{
    static QtInteraction platform;
    UserInteraction& ui = m_ui ? *m_ui : platform;
    const std::optional<FontPatch> chosen = ui.chooseFont(m_font.patch());
    // A cancelled dialog leaves the font as it was and raises nothing.
    if (!chosen)
        return;
    m_font.apply(*chosen);
    redraw();
    Q_EMIT FontChanged();
}

void FontChooser::chooseColor()
{
    auto* palette = new frmColor(this);
    palette->setObjectName(QStringLiteral("frmColor"));
    connect(palette, &frmColor::ColorChosen, this, [this](uint32_t bgr) {
        if (bgr == m_font.Color)
            return;
        m_font.Color = bgr;
        redraw();
        Q_EMIT FontChanged();
    });
    palette->popUp(cmdColor->mapToGlobal(QPoint(0, cmdColor->height())));
}
