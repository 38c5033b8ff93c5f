/*
 * Locates the layout template in its two places and answers questions about paths to them.
 * shippedPath() is the fixed source, and userCopy() writes its content into the user's data folder
 * when no copy is there, returning a Failure at the first step that goes wrong. The two predicates
 * compare paths and change nothing on disk.
 */
#include "UserTemplate.h"

#include "Paths.h"
#include "SaveFile.h"
#include "base/AppFolder.h"
#include "base/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace usertemplate {

namespace {
const QString kTemplateName = QStringLiteral("layout.tpl");
} // namespace

QString shippedPath()
{
    return AppFile(kTemplateName);
}

Result<QString> userCopy()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return Failure{trc("UserTemplate", "There is no folder for the user's data.")};
    const QString copy = QDir(folder).filePath(kTemplateName);
    // An existing copy returns before the shipped file is opened, so the shipped file is needed
    // just when there is no copy yet.
    if (QFileInfo(copy).isFile())
        return copy;
    if (!QDir().mkpath(folder))
        return Failure{trc("UserTemplate", "Cannot create the folder '%1'.").arg(folder)};
    QFile shipped(shippedPath());
    if (!shipped.open(QIODevice::ReadOnly))
        return Failure{trc("UserTemplate", "Cannot read '%1': %2.")
                           .arg(shipped.fileName(), shipped.errorString())};
    // Through SaveFile: two programs starting at once never leave half a template.
    if (const Result<void> written = SaveFile::write(copy, shipped.readAll()); !written)
        return Failure{written.error()};
    return copy;
}

bool isProgramFile(const QString& path)
{
    // The file's folder decides: a link by another name into the folder is inside.
    return IsInAppFolder(FolderOfPath(QFileInfo(path).absoluteFilePath()));
}

bool isShippedTemplate(const QString& path)
{
    // The name comparison runs first, so the files themselves are compared only when the path ends
    // in the template's name.
    return FileNameOfPath(path) == kTemplateName && IsSameFile(path, shippedPath());
}

} // namespace usertemplate
