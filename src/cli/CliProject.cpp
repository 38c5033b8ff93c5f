#include "CliProject.h"

#include "CliVerb.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"

#include <QFileInfo>

namespace cliproject {

std::optional<FileLock> lockBook(const QString& path)
{
    Result<FileLock> lock = FileLock::acquire(QFileInfo(path).absoluteFilePath());
    if (!lock) {
        cliErr(QStringLiteral("Cantorelle could not save the project file.\n\n%1\n")
                   .arg(lock.error()));
        return std::nullopt;
    }
    return std::move(lock).value();
}

bool load(SbProject& project, const QString& path)
{
    project.Path = QFileInfo(path).absoluteFilePath();
    if (project.Load())
        return true;
    cliErr(QStringLiteral("Cantorelle could not open the project file.\n\n%1\n")
               .arg(project.FileError));
    return false;
}

bool loadOrCreate(SbProject& project, const QString& path)
{
    if (QFileInfo::exists(path))
        return load(project, path);
    project.CreateEmpty();
    project.Path = QFileInfo(path).absoluteFilePath();
    return true;
}

void appendSong(SbProject& project, const QString& title, const QTextDocument* doc,
                const QString& copyright)
{
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    song->setText(rtf::songTextFromDocument(doc));
    song->setCopyright(copyright);
    project.AddNewSong(song);
}

bool save(SbProject& project, const QString& path)
{
    project.Path = QFileInfo(path).absoluteFilePath();
    // A batch run changes this book only: linked songs and layouts are not pushed
    // back into the files they come from.
    if (project.Save(false, false))
        return true;
    cliErr(QStringLiteral("Cantorelle could not save the project file.\n\n%1\n")
               .arg(project.FileError));
    return false;
}

} // namespace cliproject
