// Saving, loading and creating a songbook.
#include "BookPage.h"
#include "InputFile.h"
#include "LinkPush.h"
#include "Paths.h"
#include "ProjectReader.h"
#include "ProjectWriter.h"
#include "SaveFile.h"
#include "SbProject.h"
#include "UserTemplate.h"
#include "base/AppFolder.h"
#include "base/FileName.h"
#include "base/Translate.h"

#include <QFile>
#include <QFileInfo>
#include <new>
#include <sys/stat.h>

bool SbProject::Save(bool saveLinks, bool saveChanges, UserInteraction* ui)
{
    try {
        return saveFile(saveLinks, saveChanges, ui);
    } catch (const std::bad_alloc&) {
        // The temporary file is removed and the file at Path is untouched.
        FileError = NotEnoughMemoryMessage(trc("ProjectFile", "save"), Path);
        return false;
    }
}

bool SbProject::saveFile(bool saveLinks, bool saveChanges, UserInteraction* ui)
{
    if (Path.isEmpty()) {
        FileError = trc("ProjectFile", "The songbook has no file name yet.");
        return false;
    }
    {
        SaveFile file(Path);
        if (!file.open()) {
            FileError = file.errorString();
            return false;
        }
        ProjectWriter writer(file.device(), saveChanges);
        if (!writer.write(*this)) {
            // A failed write is named with its file; a text the file cannot hold is
            // described by the writer.
            FileError = file.writeError().isEmpty()
                            ? writer.error()
                            : trc("ProjectFile", "Cannot write '%1': %2.")
                                  .arg(file.targetPath(), file.writeError());
            return false;
        }
        if (!file.commit()) {
            FileError = file.errorString();
            return false;
        }
        DiskStamp = file.committedStamp();
        DiskStamp.path = Path;
    }
    // The file now holds the layouts' chords: nothing of them is unsaved.
    Changed = false;
    for (const LayoutPtr& layout : m_layouts)
        layout->Changed = false;
    // Pushed once this file is saved and its lock released: a book linked back into
    // this one, saved at the same moment, then never waits for this one's lock.
    if (saveLinks)
        PushLinks(ui);
    return true;
}

bool SbProject::PushLinks(UserInteraction* ui)
{
    LinkPush push(Path, ui);
    bool ok = true;
    const std::vector<LayoutPtr> layouts = m_layouts;
    for (const LayoutPtr& layout : layouts)
        ok = push.pushLayout(layout) && ok;
    const std::vector<SongPtr> songs = m_songs;
    for (const SongPtr& song : songs)
        ok = push.pushSong(song) && ok;
    return ok;
}

QString NotEnoughMemoryMessage(const QString& verb, const QString& path)
{
    return trc("ProjectFile", "There is not enough memory to %1 '%2'.")
        .arg(verb, filename::forDisplay(path));
}

bool SbProject::Load()
{
    // Every allocation is bounded by the file's size, but a large file may still
    // not fit: that is a failure to load this file, reported like any other.
    try {
        return loadFile();
    } catch (const std::bad_alloc&) {
        FileError = NotEnoughMemoryMessage(trc("ProjectFile", "open"), Path);
        return false;
    }
}

bool SbProject::loadFile()
{
    struct stat st = {};
    if (!filename::isUsable(Path) || ::stat(filename::encode(Path).constData(), &st) != 0) {
        FileError = trc("ProjectFile", "File does not exist.");
        return false;
    }
    // Unbuffered: the reader does its own read-ahead.
    QFile file;
    if (const Result<void> opened = inputfile::open(Path, inputfile::kProjectLimit,
                                                    trc("ProjectFile", "a project file"), file);
        !opened) {
        FileError = opened.error();
        return false;
    }
    DiskStamp = FileStamp::ofDescriptor(file.handle());
    DiskStamp.path = Path;
    ProjectReader reader(file);
    if (!reader.read(*this)) {
        FileError = reader.error();
        return false;
    }
    return true;
}

void SbProject::CreateEmpty()
{
    // The layouts link to the user's copy of the template. Without one (no user
    // data folder) they are plain copies of the shipped layouts: a link to the
    // read-only shipped file would take back every edit on the next opening.
    if (const Result<QString> copy = usertemplate::userCopy()) {
        CreateEmpty(*copy);
        return;
    }
    CreateEmpty(usertemplate::shippedPath());
    for (const LayoutPtr& layout : m_layouts)
        layout->SharePath.clear();
}

void SbProject::CreateEmpty(const QString& templatePath)
{
    setTitle(trc("ProjectFile", "My Songbook"));
    // A new book breaks its pages between stanzas.
    bookpage::setPagination(*this, {true, false});
    m_songs.clear();
    m_layouts.clear();

    // Every layout of the template becomes a layout of the new songbook, linked to
    // the template. A missing or unreadable template is not reported.
    SbProject tpl;
    tpl.Path = templatePath.isEmpty() ? QString() : QFileInfo(templatePath).absoluteFilePath();
    if (tpl.Load()) {
        for (const LayoutPtr& layout : tpl.Layouts()) {
            AddLayout(layout->Title);
            m_layouts.back() = layout;
            layout->SharePath = JoinSharePath(tpl.Path, layout->Title);
        }
    }
    if (m_layouts.empty())
        AddLayout(QStringLiteral("Layout1"));

    auto setFont = [](SbFont& f, const char* name, int16_t size, bool bold, bool underline,
                      uint32_t color, const char* description) {
        f.FontName = QLatin1String(name);
        f.Size = size;
        f.Bold = bold;
        f.Italic = false;
        f.Underline = underline;
        f.Color = color;
        f.Description = QLatin1String(description);
    };
    setFont(ContentsHeadingFont, "Times New Roman", 24, true, true, 0,
            QT_TRANSLATE_NOOP("SbFont", "Contents heading font"));
    setFont(ContentsFont, "Arial", 10, false, false, 0,
            QT_TRANSLATE_NOOP("SbFont", "Contents font"));
    setFont(ChordFont, "Arial", 14, true, false, 255, QT_TRANSLATE_NOOP("SbFont", "Chord font"));
    setFont(DefaultSongFont, "Times New Roman", 18, false, false, 0,
            QT_TRANSLATE_NOOP("SbFont", "Default font for new songs"));
    setFont(TitleFont, "Times New Roman", 24, true, true, 0,
            QT_TRANSLATE_NOOP("SbFont", "Song title font"));
}
