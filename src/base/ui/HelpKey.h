#pragma once
#include <QObject>

class QAction;
class QWidget;

// F1 asks for help where the user is. A dialog's F1 presses its Help button (the
// button named "cmdHelp"); a window that shows its help some other way names its
// trigger with setHelpKey. Where neither is found (the main window and its song
// windows), the key goes on to the main window's own F1, help contents.
class HelpKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// F1 anywhere inside scope triggers the action (a preview window's Help button,
// say), ahead of the main window's F1.
void setHelpKey(QWidget* scope, QAction* trigger);

// The help trigger that F1 pressed on this widget reaches, or null.
QObject* helpTriggerFor(QWidget* focus);
