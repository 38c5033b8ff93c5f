#pragma once
// The access keys of menu captions, and the captions that share one.
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace testsupport {

// The access key of a caption ("&&" is a literal ampersand), lower case; 0 for none.
inline QChar accessKey(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The captions of a menu's visible items that share an access key with an
// earlier one, as "first / second".
inline QStringList accessKeyClashes(const QList<QAction*>& actions)
{
    QHash<QChar, QString> seen;
    QStringList out;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar key = accessKey(a->text());
        if (key.isNull())
            continue;
        if (seen.contains(key))
            out << seen.value(key) + QStringLiteral(" / ") + a->text();
        else
            seen.insert(key, a->text());
    }
    return out;
}

// The clashes in a menu bar and in each of its menus (filled first, as when they
// open: the Window menu lists its windows then), then in each of the popups.
inline QStringList menuAccessKeyClashes(const QMenuBar& bar, const QList<QMenu*>& popups)
{
    QStringList found = accessKeyClashes(bar.actions());
    for (QAction* top : bar.actions()) {
        QMenu* m = top->menu();
        if (!m) {
            found << QStringLiteral("no menu under ") + top->text();
            continue;
        }
        Q_EMIT m->aboutToShow();
        found << accessKeyClashes(m->actions());
    }
    for (const QMenu* popup : popups)
        found << accessKeyClashes(popup->actions());
    return found;
}

} // namespace testsupport
