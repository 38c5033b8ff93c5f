#pragma once
#include <QObject>

class QFrame;
class QWidget;

// The toolbar's colour swatch as a button: a click on its label raises clicked,
// and the swatch shows no border while the pointer is over it.
class ColorTool : public QObject
{
    Q_OBJECT
public:
    ColorTool(QFrame* swatch, QWidget* label, QObject* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* m_swatch;
};
