#include "HelpKey.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {
const char* const kTriggerProperty = "cantorelleHelpKey";

bool isHelpKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

bool usable(const QObject* trigger)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(trigger))
        return button->isVisibleTo(button->window()) && button->isEnabled();
    if (const auto* action = qobject_cast<const QAction*>(trigger))
        return action->isEnabled();
    return false;
}
} // namespace

void setHelpKey(QWidget* scope, QAction* trigger)
{
    scope->setProperty(kTriggerProperty, QVariant::fromValue(static_cast<QObject*>(trigger)));
    QObject::connect(trigger, &QObject::destroyed, scope,
                     [scope] { scope->setProperty(kTriggerProperty, QVariant()); });
}

QObject* helpTriggerFor(QWidget* focus)
{
    // The nearest scope that names a trigger wins; a window's Help button only
    // when nothing inside the window named one.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        const QVariant named = w->property(kTriggerProperty);
        if (named.isValid()) {
            QObject* trigger = named.value<QObject*>();
            if (trigger && usable(trigger))
                return trigger;
        }
        if (w->isWindow()) {
            // A Help button inside another window (a child dialog) is not this one's.
            const auto buttons = w->findChildren<QAbstractButton*>(QStringLiteral("cmdHelp"));
            for (QAbstractButton* button : buttons)
                if (button->window() == w && usable(button))
                    return button;
            return nullptr;
        }
    }
    return nullptr;
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!isHelpKey(event) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    QObject* trigger = helpTriggerFor(static_cast<QWidget*>(watched));
    if (!trigger)
        return QObject::eventFilter(watched, event);
    // Taking the shortcut override keeps the main window's F1 from firing; the key
    // press that follows then shows this window's topic.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (auto* button = qobject_cast<QAbstractButton*>(trigger))
            button->click();
        else if (auto* action = qobject_cast<QAction*>(trigger))
            action->trigger();
    }
    return true;
}
