// The project file reader on arbitrary bytes. A file that reads must also write
// and read back to the same bytes, and skimming its songs (as a link's source
// file is read) must agree with reading them, extension block included.
#include "model/ProjectReader.h"
#include "model/ProjectWriter.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QBuffer>
#include <cstdlib>

static bool readProject(const QByteArray& bytes, SbProject& project)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    ProjectReader reader(in);
    return reader.read(project);
}

static void checkSkim(const QByteArray& bytes, const SbProject& project, bool read)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    ProjectReader reader(in);
    SbProject skimmed;
    std::vector<ProjectReader::SongRecord> songs;
    if (reader.readSkimmingSongs(skimmed, songs) != read)
        std::abort();
    if (!read)
        return;
    if (qsizetype(songs.size()) != project.SongCount() || skimmed.SongCount() != 0)
        std::abort();
    for (size_t i = 0; i < songs.size(); ++i)
        if (win1252::toUnicode(songs[i].title.data(), songs[i].title.size()) !=
                project.Songs()[i]->Title() ||
            songs[i].textLength != project.Songs()[i]->TextStore().size())
            std::abort();
    // The extension block's song values come out of a skim as out of a full read.
    for (const auto& [position, values] : reader.skimmedSongValues()) {
        const SbSong& song = *project.Songs()[size_t(position)];
        if (values.capo != song.Capo() || values.metadata != song.Metadata() ||
            values.unknown != song.UnknownExtensions())
            std::abort();
    }
}

static QByteArray writeProject(SbProject& project)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ProjectWriter writer(out, false);
    if (!writer.write(project))
        std::abort(); // everything read from a file can be written back
    return out.data();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    SbProject project;
    const bool read = readProject(bytes, project);
    checkSkim(bytes, project, read);
    if (!read)
        return 0;
    const QByteArray first = writeProject(project);
    SbProject again;
    if (!readProject(first, again) || writeProject(again) != first)
        std::abort();
    return 0;
}
