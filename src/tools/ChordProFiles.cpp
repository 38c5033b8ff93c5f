#include "ChordProFiles.h"

#include "base/ParallelFor.h"
#include "base/Translate.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/InputFile.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <algorithm>

namespace chordpro {
namespace {

QString defaultLayoutOf(const SbProject& project)
{
    return project.LayoutCount() > 0 ? project.LayoutTitle(0) : QStringLiteral("Layout1");
}

QString minorLayoutOfBook(const SbProject& project)
{
    QStringList titles;
    for (const LayoutPtr& l : project.Layouts())
        titles << l->Title;
    return minorLayoutOf(titles);
}

PlainSong songText(const SbSong& song, const StoredText& rtfText, const QString& copyright)
{
    QTextDocument doc;
    // The stored bytes are the RTF itself; a text with characters outside the code
    // page is read from its QString form. Damaged RTF gives the text read so far.
    QByteArray bytes;
    if (rtfText.toBytes(bytes))
        (void)rtf::read(bytes, &doc);
    else
        (void)rtf::readSongText(rtfText.toString(), &doc);
    return {song.Title(),          copyright,   markup::plainText(&doc),
            paragraphStyles(&doc), song.Capo(), song.Metadata()};
}

// The titles of the book and of the songs being added, compared ignoring case, as
// the project tree's rename check compares them. A title that clashes gets the next
// free " (n)"; the search for each wanted title goes on where the last one stopped,
// so that many songs of one title cost no more than as many different titles.
class UniqueTitles
{
public:
    explicit UniqueTitles(const SbProject& project)
    {
        m_taken.reserve(project.SongCount() * 2);
        for (const SongPtr& s : project.Songs())
            m_taken.insert(s->Title().toCaseFolded());
    }

    QString take(const QString& wanted)
    {
        const QString key = wanted.toCaseFolded();
        QString title = wanted;
        if (m_taken.contains(key)) {
            int& n = m_next[key];
            n = std::max(n, 2);
            for (;; ++n) {
                title = wanted + QStringLiteral(" (%1)").arg(n);
                if (!m_taken.contains(title.toCaseFolded()))
                    break;
            }
            ++n;
        }
        m_taken.insert(title.toCaseFolded());
        return title;
    }

private:
    QSet<QString> m_taken;
    QHash<QString, int> m_next;
};

// A song without {title} takes its file's name, when the songbook file can hold it.
QString fallbackTitle(const QString& file)
{
    const QString base = QFileInfo(file).completeBaseName();
    if (!base.isEmpty() && win1252::canEncode(base))
        return base;
    return QStringLiteral("Song");
}

// ChordPro files are UTF-8; SaveFile keeps an existing file whole if the write fails.
bool writeText(const QString& path, const QString& text, QString* error)
{
    const Result<void> written = SaveFile::write(path, text.toUtf8());
    if (!written && error)
        *error = written.error();
    return written.ok();
}

} // namespace

QString ImportReport::summary() const
{
    QString text = added.size() == 1
                       ? trc("ChordProFiles", "1 song was imported.")
                       : trc("ChordProFiles", "%1 songs were imported.").arg(added.size());
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
    return text;
}

namespace {

// A song of a ChordPro file, ready to become a song of the book but for its title,
// which depends on the songs before it.
struct ReadySong
{
    QString wanted; // the file's title, or the file's name when it gives none
    QByteArray rtf;
    QString copyright;
    int capo = 0;
    std::vector<SongMetadata> metadata;
};

struct ReadyFile
{
    QString error; // empty when the file was read and parsed
    std::vector<ReadySong> songs;
    QStringList notes;
};

// Reads, parses and writes the RTF of one file. Reads the book only, so files are
// prepared on several threads at once.
ReadyFile prepareFile(const QString& path, const ParseOptions& options, const SbFont& songFont)
{
    ReadyFile out;
    // A whole book exported to one file comes back, so a ChordPro file is bounded
    // as a project file is; what is held for it stays proportional to its size.
    Result<QByteArray> in =
        inputfile::read(path, inputfile::kBookLimit, trc("ChordProFiles", "a ChordPro file"));
    if (!in) {
        out.error = in.error();
        return out;
    }
    QString text = decode(*in);
    *in = QByteArray();
    ParseResult parsed = parse(text, options);
    text = QString();
    if (!parsed.ok) {
        out.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), parsed.error);
        return out;
    }
    out.songs.reserve(parsed.songs.size());
    for (Song& song : parsed.songs) {
        ReadySong ready;
        ready.wanted = song.title.isEmpty() ? fallbackTitle(path) : song.title;
        ready.rtf = songRtf(song, songFont);
        ready.copyright = std::move(song.copyright);
        ready.capo = song.capo;
        ready.metadata = std::move(song.metadata);
        song.lines = {}; // what the RTF now holds
        out.songs.push_back(std::move(ready));
    }
    for (const QString& note : parsed.notes)
        out.notes << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), note);
    return out;
}

// Files prepared together: enough to keep the cores busy, few enough bytes that the
// memory held at once stays near what the songs themselves take.
constexpr qsizetype kBatchFiles = 64;
constexpr qint64 kBatchBytes = 16 << 20;

} // namespace

ImportReport importFiles(SbProject& project, const QStringList& files)
{
    ImportReport report;
    const ParseOptions options = parseOptionsFor(project);

    UniqueTitles titles(project);
    std::vector<SongPtr> songs;
    for (qsizetype first = 0; first < files.size();) {
        // A file bigger than the batch's bytes is prepared on its own.
        qsizetype last = first;
        qint64 bytes = 0;
        while (last < files.size() && last - first < kBatchFiles) {
            const qint64 size = QFileInfo(files[last]).size();
            if (last > first && bytes + size > kBatchBytes)
                break;
            bytes += size;
            ++last;
        }
        std::vector<ReadyFile> ready(size_t(last - first));
        parallelFor(ready.size(), [&](std::size_t i) {
            ready[i] = prepareFile(files[first + qsizetype(i)], options, project.DefaultSongFont);
        });
        // Titles are taken in file order, so the result is the same however the
        // files were shared out.
        for (ReadyFile& file : ready) {
            if (!file.error.isEmpty()) {
                report.ok = false;
                report.error = file.error;
                return report;
            }
            for (ReadySong& song : file.songs) {
                const QString title = titles.take(song.wanted);
                if (title != song.wanted)
                    report.notes << trc("ChordProFiles", "'%1' was imported as '%2': the songbook "
                                                         "already has a song of that title.")
                                        .arg(song.wanted, title);
                auto s = std::make_shared<SbSong>();
                s->setTitle(title);
                // The writer's RTF is plain ASCII: kept as its bytes, as a loaded song's is.
                s->setTextStore(StoredText::fromBytes(std::move(song.rtf)));
                s->setCopyright(song.copyright);
                s->setCapo(song.capo);
                s->setMetadata(std::move(song.metadata));
                songs.push_back(std::move(s));
            }
            report.notes << file.notes;
            file = ReadyFile();
        }
        first = last;
    }
    for (const SongPtr& s : songs)
        project.AddNewSong(s);
    if (!songs.empty())
        project.Changed = true;
    report.added = std::move(songs);
    return report;
}

PlainSong committedPlainSong(const SbSong& song)
{
    return songText(song, song.TextStore(), song.Copyright());
}

PlainSong workingPlainSong(const SbSong& song)
{
    return songText(song, song.EditTextStore(), song.EditCopyright());
}

ParseOptions parseOptionsFor(const SbProject& project)
{
    ParseOptions options;
    options.defaultLayout = defaultLayoutOf(project);
    options.minorLayout = minorLayoutOfBook(project);
    options.layoutExists = [&project](const QString& title) { return project.LayoutExists(title); };
    return options;
}

WriteOptions writeOptionsFor(const SbProject& project)
{
    return {defaultLayoutOf(project), minorLayoutOfBook(project)};
}

QString songFileName(int number, const QString& title)
{
    QString name = title;
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return QStringLiteral("%1-%2.cho").arg(number, 4, 10, QLatin1Char('0')).arg(name);
}

ExportResult exportBook(const SbProject& project, const QString& target,
                        const PlainSongSource& source)
{
    ExportResult result;
    PlainSongSource textOf = source;
    if (!textOf)
        textOf = committedPlainSong;
    const WriteOptions layout = writeOptionsFor(project);
    if (!QFileInfo(target).isDir() && target.endsWith(QLatin1String(".cho"), Qt::CaseInsensitive)) {
        const std::vector<SongPtr>& all = project.Songs();
        std::vector<PlainSong> songs(all.size());
        if (source) {
            // Another source may read windows, which only this thread may touch.
            for (size_t i = 0; i < all.size(); ++i)
                songs[i] = source(*all[i]);
        } else {
            // Each song's stored text is read into a document of its own, on the cores.
            parallelFor(all.size(), [&](std::size_t i) { songs[i] = committedPlainSong(*all[i]); });
        }
        if (!writeText(target, write(songs, layout), &result.error)) {
            result.ok = false;
            return result;
        }
        result.files = 1;
        result.songs = int(songs.size());
        return result;
    }
    if (!QDir().mkpath(target)) {
        result.ok = false;
        result.error = trc("ChordProFiles", "%1: the folder cannot be made")
                           .arg(QDir::toNativeSeparators(target));
        return result;
    }
    const QDir folder(target);
    int number = 0;
    for (const SongPtr& s : project.Songs()) {
        const QString path = folder.filePath(songFileName(++number, s->Title()));
        if (!writeText(path, write(textOf(*s), layout), &result.error)) {
            result.ok = false;
            return result;
        }
        ++result.files;
        ++result.songs;
    }
    return result;
}

} // namespace chordpro
