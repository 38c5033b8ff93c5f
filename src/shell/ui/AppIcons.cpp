/*
 * Finds icons by theme name or bundled file, remembering the bundled ones in a cache for the rest
 * of the run.
 */
#include "AppIcons.h"

#include "base/AppFolder.h"

#include <QFileInfo>
#include <QHash>

QIcon bundledIcon(const QString& file)
{
    // Cached: the tree asks for the same few icons once per node.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(file);
    if (it != cache.end())
        return *it;
    // A missing file gives a null icon, which is cached too, so a file added later is not noticed.
    const QString path = AppFile(QStringLiteral("icons/") + file + QStringLiteral(".svg"));
    QIcon icon = QFileInfo::exists(path) ? QIcon(path) : QIcon();
    cache.insert(file, icon);
    return icon;
}

QIcon appIcon(const QString& themeName, const QString& file)
{
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return bundledIcon(file);
}
