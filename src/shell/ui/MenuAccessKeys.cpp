#include "MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
// The letter a caption underlines ("&File" gives F), or a null character.
QChar accessLetter(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

QChar letterOf(const QKeyEvent* key)
{
    return key->text().size() == 1 ? key->text().at(0).toUpper() : QChar();
}

bool usable(const QAction* a)
{
    return a->isVisible() && a->isEnabled() && !a->isSeparator();
}
} // namespace

MenuAccessKeys::MenuAccessKeys(QMenuBar* bar) : QObject(bar), m_bar(bar)
{
    qApp->installEventFilter(this);
}

QList<QAction*> MenuAccessKeys::menusFor(QChar letter) const
{
    QList<QAction*> found;
    if (letter.isNull())
        return found;
    for (QAction* a : m_bar->actions())
        if (usable(a) && accessLetter(a->text()) == letter)
            found.append(a);
    return found;
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool press = type == QEvent::KeyPress;
    if (openMenuFor(watched, key, press) || moveOnFrom(watched, key, press))
        return true;
    return QObject::eventFilter(watched, event);
}

// Alt+letter in the bar's window with no menu open.
bool MenuAccessKeys::openMenuFor(QObject* watched, QKeyEvent* key, bool press)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != m_bar->window() ||
        QApplication::activePopupWidget())
        return false;
    const QList<QAction*> menus = menusFor(letterOf(key));
    if (menus.size() < 2)
        return false; // a letter of one menu only: Qt's own handling is right
    key->accept();
    if (press)
        m_bar->setActiveAction(menus.first());
    return true;
}

// The letter again while one of the menus that share it is open.
bool MenuAccessKeys::moveOnFrom(QObject* watched, QKeyEvent* key, bool press)
{
    auto* open = qobject_cast<QMenu*>(watched);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (!open || !press || (mods != Qt::NoModifier && mods != Qt::AltModifier))
        return false;
    const QChar letter = letterOf(key);
    const QList<QAction*> menus = menusFor(letter);
    const int at = menus.indexOf(open->menuAction());
    if (menus.size() < 2 || at < 0)
        return false;
    // An item of the open menu that underlines the letter is chosen by QMenu itself.
    for (const QAction* item : open->actions())
        if (usable(item) && accessLetter(item->text()) == letter)
            return false;
    m_bar->setActiveAction(menus.at((at + 1) % menus.size()));
    return true;
}
