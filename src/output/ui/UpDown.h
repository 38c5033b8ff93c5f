#pragma once
#include <QSpinBox>

// A bare pair of arrow buttons that steps a number, bound by its owner to a text
// box beside it. It shows no text of its own: the text box is where the user types,
// and may hold text the up-down cannot (a margin of 7 while the up-down stops at 4).
class UpDown : public QSpinBox
{
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
