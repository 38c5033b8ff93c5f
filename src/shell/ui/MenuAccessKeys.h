#pragma once
#include <QObject>

class QAction;
class QKeyEvent;
class QMenuBar;

// Makes a menu bar's shared access keys behave the same on every press. Two menus
// may underline the same letter (File and Format both take F); left to itself, Qt
// treats the key as an ambiguous shortcut: successive presses take turns between
// the menus, and some reach the focused editor as typing. Here Alt with a shared
// letter always opens the first of those menus, and the letter pressed again while
// one of them is open (and names none of its items) moves on to the next.
class MenuAccessKeys : public QObject
{
    Q_OBJECT
public:
    // Watches the application's key events for the window that holds bar.
    explicit MenuAccessKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> menusFor(QChar letter) const;
    bool openMenuFor(QObject* watched, QKeyEvent* key, bool press);
    bool moveOnFrom(QObject* watched, QKeyEvent* key, bool press);

    QMenuBar* m_bar;
};
