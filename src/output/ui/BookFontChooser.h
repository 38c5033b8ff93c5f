#pragma once
#include "model/SbFont.h"

#include <QPushButton>

// PLACEHOLDER for the shared font chooser control, which is not yet available to
// book setup: a button that shows the font's description and opens the system's
// font dialog. It offers the chooser's three operations so that the dialog can
// switch to the shared control without other changes.
class BookFontChooser : public QPushButton
{
    Q_OBJECT
public:
    explicit BookFontChooser(const QString& caption, QWidget* parent = nullptr);
    void SetFont(const SbFont& font);
    void GetFont(SbFont& font) const;

Q_SIGNALS:
    void FontChanged();

private:
    void choose();
    void showFont();
    QString m_caption;
    SbFont m_font;
};
