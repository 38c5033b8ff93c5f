/*
 * Opens, fills and saves a book for the command-line verbs. Failures are printed here, so callers
 * only need to test the result and stop. The path is made absolute in the same way for locking,
 * loading and saving.
 */
#include "CliProject.h"

#include "CliVerb.h"
#include "base/FileName.h"
#include "base/Translate.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"

#include <malloc.h>
#include <sys/stat.h>

namespace cliproject {

std::optional<FileLock> lockBook(const QString& path)
{
    Result<FileLock> lock = FileLock::acquire(filename::absolute(path));
    if (!lock) {
        cliErr(trc("cli", "Cantorelle could not save the project file.\n\n%1\n").arg(lock.error()));
        return std::nullopt;
    }
    return std::move(lock).value();
}

bool load(SbProject& project, const QString& path)
{
    project.Path = filename::absolute(path);
    if (project.Load())
        return true;
    cliErr(
        trc("cli", "Cantorelle could not open the project file.\n\n%1\n").arg(project.FileError));
    return false;
}

// A file that exists but cannot be loaded is a failure; it is not replaced by an empty book. A new
// book is only set up in memory here, and save() writes it.
bool loadOrCreate(SbProject& project, const QString& path)
{
    struct stat st = {};
    if (::stat(filename::encode(path).constData(), &st) == 0)
        return load(project, path);
    project.CreateEmpty();
    project.Path = filename::absolute(path);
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
    project.Path = filename::absolute(path);
    // A batch run changes this book only: linked songs and layouts are not pushed
    // back into the files they come from.
    if (project.Save(false, false))
        return true;
    cliErr(
        trc("cli", "Cantorelle could not save the project file.\n\n%1\n").arg(project.FileError));
    return false;
}

// Affects later allocations only, so call it before the heavy work. The heap grows with 16 MiB to
// spare, and free blocks below 32 MiB are normally reused from it instead of each being mapped
// separately.
void growHeapsInLargeSteps()
{
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace cliproject
