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
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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

// The bytes of the files being prepared at once. What a prepared file keeps is what
// its songs will keep in the book; reading, decoding and parsing take a few times a
// file's size on top, so files start only while those of the ones in hand stay within
// a bound (a bigger file starts when no other is in hand). Files of the usual sizes
// never wait, and take no lock.
class BytesInHand
{
public:
    void acquire(qint64 bytes)
    {
        qint64 held = m_held.load();
        while (held == 0 || held + bytes <= kBound) {
            if (m_held.compare_exchange_weak(held, held + bytes))
                return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_freed.wait(lock, [&] {
            qint64 now = m_held.load();
            while (now == 0 || now + bytes <= kBound)
                if (m_held.compare_exchange_weak(now, now + bytes))
                    return true;
            return false;
        });
        --m_waiting;
    }

    void release(qint64 bytes)
    {
        m_held -= bytes;
        if (m_waiting.load() > 0) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_freed.notify_all();
        }
    }

private:
    static constexpr qint64 kBound = 16 << 20;
    std::atomic<qint64> m_held{0};
    std::atomic<int> m_waiting{0};
    std::mutex m_mutex;
    std::condition_variable m_freed;
};

// From how many files (or songs exported) the work keeps enough to gain from huge pages.
constexpr qsizetype kManyFiles = 64;

#if defined(__linux__)
// The songs' RTF stays in memory until the book is saved, so an import touches new
// memory all the time, a page at a time. Asked once per thread, transparent huge pages
// over the next part of the thread's heap take that memory 2 MB at a time: the block
// is the allocator's again once freed, with the advice kept. Only advice: without
// huge pages (or where the block comes from a mapping of its own) nothing changes.
void preferHugePages()
{
    static thread_local bool asked = false;
    if (asked)
        return;
    asked = true;
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    constexpr std::size_t kBlock = std::size_t(15) << 20;
    void* block = std::malloc(kBlock);
    if (!block)
        return;
    const std::uintptr_t from = (std::uintptr_t(block) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t to = (std::uintptr_t(block) + kBlock) & ~(kHuge - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
}
#else
void preferHugePages() {}
#endif

} // namespace

ImportReport importFiles(SbProject& project, const QStringList& files)
{
    ImportReport report;
    const ParseOptions options = parseOptionsFor(project);

    // Every file is prepared on the cores, each thread taking the next file as it
    // finishes one (threads are started once for the whole import). After a file that
    // fails, later files are skipped: the first failure in file order is the one told.
    std::vector<ReadyFile> ready(size_t(files.size()));
    std::atomic<qsizetype> firstFailed{files.size()};
    BytesInHand inHand;
    parallelFor(ready.size(), [&](std::size_t n) {
        const qsizetype i = qsizetype(n);
        if (i > firstFailed.load())
            return;
        if (files.size() >= kManyFiles)
            preferHugePages();
        const qint64 bytes = QFileInfo(files[i]).size();
        inHand.acquire(bytes);
        try {
            ready[n] = prepareFile(files[i], options, project.DefaultSongFont);
        } catch (...) {
            inHand.release(bytes);
            throw;
        }
        inHand.release(bytes);
        if (!ready[n].error.isEmpty()) {
            qsizetype seen = firstFailed.load();
            while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
            }
        }
    });

    UniqueTitles titles(project);
    std::vector<SongPtr> songs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Titles are taken in file order, so the result is the same however the
        // files were shared out.
        ReadyFile file = std::move(ready[size_t(i)]);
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
        // Each song's ChordPro is written as UTF-8 on its own and the bytes joined with
        // {new_song} lines between: the same bytes as the whole book's text, without
        // holding that text and its UTF-8 copy at once.
        std::vector<QByteArray> songs(all.size());
        if (source) {
            // Another source may read windows, which only this thread may touch.
            for (size_t i = 0; i < all.size(); ++i)
                songs[i] = write(source(*all[i]), layout).toUtf8();
        } else {
            // Each song's stored text is read into a document of its own, on the cores.
            parallelFor(all.size(), [&](std::size_t i) {
                if (all.size() >= size_t(kManyFiles))
                    preferHugePages();
                songs[i] = write(committedPlainSong(*all[i]), layout).toUtf8();
            });
        }
        static constexpr char kNewSong[] = "{new_song}\n";
        constexpr qsizetype kNewSongSize = sizeof kNewSong - 1;
        qsizetype size = 0;
        for (const QByteArray& song : songs)
            size += song.size() + kNewSongSize;
        QByteArray book;
        book.reserve(size);
        for (size_t i = 0; i < songs.size(); ++i) {
            if (i > 0)
                book.append(kNewSong, kNewSongSize);
            book.append(songs[i]);
            songs[i] = QByteArray();
        }
        const Result<void> written = SaveFile::write(target, book);
        if (!written) {
            result.ok = false;
            result.error = written.error();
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
