// ChordPro files in and out of songbooks: import into a book, export of a book, the
// round trip over the sample songbook and the generated corpus, chordii's acceptance
// of what is written, the batch verbs and the two menu commands.
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "support/TestSupport.h"
#include "tools/ChordProFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace chordpro;
using namespace testsupport;

namespace {

// A song's plain text as `info --text` shows it: paragraphs joined by "\n", markers as
// their characters.
QString plainText(const SbSong& song)
{
    // Reads the song's stored text back through the library, so the tests compare what the book
    // holds and not what the parser returned.
    return committedPlainSong(song).plainText;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    // Returns the full path, so a file can be made right in the list handed to an import. The
    // bytes are written as given, which lets tests choose the encoding.
    const QString path = dir.filePath(name);
    writeFile(path, bytes);
    return path;
}

// A book with the layouts "Layout1" and "Minor key" and one song.
void makeBook(SbProject& book)
{
    // No template exists at this path, so the book does not depend on one from the machine and
    // starts with the layout "Layout1".
    book.CreateEmpty(QStringLiteral("/nonexistent/layout.tpl"));
    book.AddLayout(QStringLiteral("Minor key"));
    // "Grace" becomes song 0, so imported songs start at index 1 and an imported "Grace" has to be
    // renamed. The book is not marked as changed afterwards, which the test of a failing import
    // relies on.
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Grace"));
    book.AddNewSong(song);
}

QString loadSample(SbProject& book)
{
    // Gives an empty string on success and the load error otherwise, so that comparing the result
    // with QString() prints the reason when it fails.
    book.Path = appDataPath(QStringLiteral("samples/sample.sgb"));
    return book.Load() ? QString() : book.FileError;
}

// Every song of book through export and import again: the same plain text and
// copyright, paragraph styles, capo and metadata, in a book with the same layouts.
void expectRoundTrip(const SbProject& book)
{
    for (const SongPtr& song : book.Songs()) {
        const PlainSong before = committedPlainSong(*song);
        // The options come from the book itself, so that its layout names are known on both ways.
        // The qualified name picks the library's writer and not the file helper called write
        // above.
        const ParseResult again =
            parse(chordpro::write(before, writeOptionsFor(book)), parseOptionsFor(book));
        ASSERT_TRUE(again.ok) << again.error.toStdString();
        // Stops here unless exactly one song came back, since songs[0] is read from now on. A
        // failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_EQ(again.songs.size(), 1u) << song->Title().toStdString();
        QTextDocument doc;
        fillDocument(&doc, again.songs[0], book.DefaultSongFont);
        // Import writes the RTF without the document; it is the document's RTF.
        EXPECT_EQ(songRtf(again.songs[0], book.DefaultSongFont), rtf::write(&doc));
        // The document is turned into song text and read again, so the comparison also covers the
        // step through RTF, not just the parsed lines.
        SbSong imported;
        imported.setText(rtf::songTextFromDocument(&doc));
        EXPECT_EQ(plainText(imported), plainText(*song)) << song->Title().toStdString();
        EXPECT_EQ(again.songs[0].title, song->Title());
        EXPECT_EQ(again.songs[0].copyright, song->Copyright());
        EXPECT_EQ(again.songs[0].capo, song->Capo());
        EXPECT_EQ(again.songs[0].metadata, song->Metadata());
        const PlainSong after = committedPlainSong(imported);
        // The sizes must agree before the loop, which reads both lists with one index.
        ASSERT_EQ(after.styles.size(), before.styles.size());
        for (size_t i = 0; i < before.styles.size(); ++i) {
            EXPECT_EQ(after.styles[i].italic, before.styles[i].italic) << i;
            EXPECT_EQ(after.styles[i].indented, before.styles[i].indented) << i;
            EXPECT_EQ(after.styles[i].monospace, before.styles[i].monospace) << i;
        }
    }
}

// The folder holding the shared benchmark tools (gen_corpus.py): "shared" beside the
// repository or beside one of its parents.
QString sharedBench()
{
    // Starts at the test data folder, which is not looked at itself: cdUp() runs before each try,
    // so up to five folders above it are. An empty result makes the corpus test skip.
    QDir dir(testDataPath());
    for (int up = 0; up < 5 && dir.cdUp(); ++up) {
        const QString candidate = dir.filePath(QStringLiteral("shared/bench/gen_corpus.py"));
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absolutePath();
    }
    return {};
}

// chordii's complaints about a file, less those for directives it predates ({key},
// {copyright}, {capo}, {artist} and the other metadata directives, the program's own x_
// directive) and chords it has no diagram of.
QStringList chordiiComplaints(const QString& file, const QString& workDir, int* exitCode)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    // The PostScript output goes to the work folder and is overwritten by the next call; only the
    // messages and the exit code matter.
    p.start(QStringLiteral("chordii"),
            {QStringLiteral("-o"), QDir(workDir).filePath(QStringLiteral("out.ps")), file});
    // A crash is reported as -1, so it cannot pass for a regular exit with code 0.
    p.waitForFinished(120000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    QStringList complaints;
    // Both output streams are read, since a complaint may come on either, and blank lines are
    // dropped.
    const QStringList lines =
        QString::fromLatin1(p.readAllStandardError() + p.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& l : lines) {
        const QString t = l.trimmed();
        static const QStringList predated = {QStringLiteral("key"),
                                             QStringLiteral("copyright"),
                                             QStringLiteral("capo"),
                                             QStringLiteral("artist"),
                                             QStringLiteral("composer"),
                                             QStringLiteral("lyricist"),
                                             QStringLiteral("arranger"),
                                             QStringLiteral("album"),
                                             QStringLiteral("year"),
                                             QStringLiteral("time"),
                                             QStringLiteral("tempo"),
                                             QStringLiteral("duration"),
                                             QStringLiteral("meta"),
                                             QStringLiteral("sorttitle"),
                                             QStringLiteral("x_cantorelle_layout")};
        // The prefix is 30 characters long, its "[" included. "WARNING: Invalid Directive : [key]"
        // leaves "key]" after mid(30), and chopped(1) takes off the bracket. For other lines the
        // name stays empty, which is not in the list above.
        const QString directive = t.startsWith(QLatin1String("WARNING: Invalid Directive : ["))
                                      ? t.mid(30).chopped(1)
                                      : QString();
        // Lines beginning with "in file" only tell where a warning belongs; left in, they would
        // count as complaints of their own.
        if (t.startsWith(QLatin1String("in file")) || predated.contains(directive) ||
            (t.startsWith(QLatin1String("WARNING: chord '")) &&
             t.endsWith(QLatin1String("' has never been defined"))))
            continue;
        complaints << t;
    }
    return complaints;
}

bool haveChordii()
{
    // Looks along the PATH. Where chordii is missing the tests leave out or skip that part instead
    // of failing.
    return !QStandardPaths::findExecutable(QStringLiteral("chordii")).isEmpty();
}

} // namespace

TEST(ChordProImport, AddsSongsWithUniqueTitlesAndTheFileNameForUntitled)
{
    QTemporaryDir dir;
    SbProject book;
    makeBook(book);
    // Titles are compared without regard to case: "grace" meets the book's "Grace" and becomes
    // "grace (2)", and the second song then becomes "Grace (3)". Each keeps its own spelling.
    const QString a =
        write(dir, QStringLiteral("a.cho"),
              "{title: grace}\n{artist: Someone}\n{key: D}\n"
              "{x_cantorelle_layout: Minor key}\n[D]Line\n{new_song}\n{title: Grace}\nx\n");
    const QString b = write(dir, QStringLiteral("Untitled tune.cho"), "[C]only lyrics\n");
    // A percent sign with a digit looks like a placeholder of QString::arg, so "100%2" would come
    // out garbled if a title were used as a pattern. The snowman is allowed here because it stands
    // in a comment, not in a title.
    const QString c = write(dir, QStringLiteral("c.cho"),
                            "{title: 100%2}\n{ns}\n{title: 100%2}\n{c: \xE2\x98\x83}\n");
    const ImportReport r = importFiles(book, {a, b, c});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // One song from makeBook, two from a, one from b and two from c.
    ASSERT_EQ(book.SongCount(), 6);
    ASSERT_EQ(r.added.size(), 5u);
    EXPECT_EQ(book.Song(5)->Title(), QStringLiteral("100%2 (2)"));
    EXPECT_EQ(book.Song(1)->Title(), QStringLiteral("grace (2)"));
    EXPECT_EQ(book.Song(2)->Title(), QStringLiteral("Grace (3)"));
    EXPECT_EQ(book.Song(3)->Title(), QStringLiteral("Untitled tune"));
    // SongIndex() counts from 1, while Song() takes an index from 0.
    EXPECT_EQ(book.Song(3)->SongIndex(), 4);
    EXPECT_EQ(book.Song(1)->Copyright(), QString());
    const std::vector<SongMetadata> artist = {
        {QStringLiteral("artist"), QStringLiteral("Someone")}};
    EXPECT_EQ(book.Song(1)->Metadata(), artist);
    // The layout directive is honoured because makeBook added "Minor key"; the chord D itself
    // stays as it is, there being no capo.
    EXPECT_EQ(plainText(*book.Song(1)), QStringLiteral("«D  Minor key»‹D›Line"));
    EXPECT_TRUE(book.Changed);
    // One note for each of the three renamed songs. Taking the title from the file name gives no
    // note.
    EXPECT_EQ(r.notes.size(), 3);
    EXPECT_TRUE(r.summary().startsWith(
        QStringLiteral("5 songs were imported.\n\n'grace' was imported as 'grace (2)'")));
}

// A whole book exported to one file is larger than any one song may be, and comes back:
// the file is bounded like a project file. Many songs of one title get " (n)" in turn.
TEST(ChordProImport, ABookSizedFileComesBack)
{
    QTemporaryDir dir;
    QByteArray text;
    const QByteArray verse = QByteArray("[G]Amazing grace, how [C]sweet the sound\n").repeated(40);
    int songs = 0;
    // Runs until the text is over 9 MiB. The last {new_song} has nothing after it and adds no
    // song, so the count stays equal to what import must give.
    while (text.size() <= (qint64(9) << 20)) {
        text += "{title: Same}\n{capo: 2}\n{artist: A}\n" + verse + "{new_song}\n";
        ++songs;
    }
    const QString file = write(dir, QStringLiteral("book.cho"), text);
    SbProject book;
    makeBook(book);
    book.AddNewSong(std::make_shared<SbSong>());
    // Takes the number 3 beforehand, in another case, so the numbering has to step over it: Same,
    // Same (2), Same (4). From the third song on the number is the position from 0 plus 2, so the
    // last of them gets songs + 1.
    book.Song(1)->setTitle(QStringLiteral("same (3)"));
    const ImportReport r = importFiles(book, {file});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(int(r.added.size()), songs);
    EXPECT_EQ(r.added[0]->Title(), QStringLiteral("Same"));
    EXPECT_EQ(r.added[1]->Title(), QStringLiteral("Same (2)"));
    EXPECT_EQ(r.added[2]->Title(), QStringLiteral("Same (4)"));
    EXPECT_EQ(r.added.back()->Title(), QStringLiteral("Same (%1)").arg(songs + 1));
    EXPECT_EQ(r.added.back()->Capo(), 2);

    ASSERT_TRUE(exportBook(book, dir.filePath(QStringLiteral("again.cho"))).ok);
    SbProject again;
    makeBook(again);
    const ImportReport back = importFiles(again, {dir.filePath(QStringLiteral("again.cho"))});
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    // The second book already has its own "Grace" from makeBook and gets every song of the first
    // on top, the first one's "Grace" included, which makes one more.
    EXPECT_EQ(again.SongCount(), book.SongCount() + 1);
}

TEST(ChordProImport, AFailingFileAddsNothing)
{
    QTemporaryDir dir;
    SbProject book;
    makeBook(book);
    const QString good = write(dir, QStringLiteral("good.cho"), "{title: Fine}\nx\n");
    // The first song of the bad file is sound; the second has "ō" in its title, a letter
    // Windows-1252 lacks.
    const QString bad =
        write(dir, QStringLiteral("bad.cho"), "{title: One}\n{ns}\n{title: Tw\xC5\x8D}\n");
    ImportReport r = importFiles(book, {good, bad});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QDir::toNativeSeparators(bad) +
                           QStringLiteral(": song 2, line 3: the title cannot hold the character "
                                          "'\u014D' (U+014D): the songbook file cannot hold it"));
    // All or nothing: neither the good file before the bad one nor the good song inside it was
    // added, and the book does not count as changed.
    EXPECT_EQ(book.SongCount(), 1);
    EXPECT_FALSE(book.Changed);

    // A file that cannot be read fails the same way as one that cannot be parsed, and the message
    // names it.
    r = importFiles(book, {dir.filePath(QStringLiteral("missing.cho"))});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("missing.cho")));
    EXPECT_EQ(book.SongCount(), 1);
}

// Files are prepared several at a time; what comes in is the same as one by one:
// titles taken in file order, and the first damaged file in order is the one named.
TEST(ChordProImport, ManyFilesComeInInTheirOrder)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 150; ++i)
        files << write(dir, QStringLiteral("%1.cho").arg(i, 3, 10, QLatin1Char('0')),
                       "{title: Same}\n[G]verse " + QByteArray::number(i) + "\n");
    SbProject book;
    makeBook(book);
    const ImportReport r = importFiles(book, files);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.added.size(), 150u);
    // The first two, the last and a neighbouring pair in between stand for all 150. The file
    // number in the lyrics shows that title and text belong to the same file, not just that the
    // titles count up.
    for (int i : {0, 1, 63, 64, 149}) {
        EXPECT_EQ(r.added[size_t(i)]->Title(),
                  i == 0 ? QStringLiteral("Same") : QStringLiteral("Same (%1)").arg(i + 1));
        EXPECT_TRUE(plainText(*r.added[size_t(i)]).endsWith(QStringLiteral("‹G›verse %1").arg(i)));
    }
    // Every song but the first had to be renamed.
    EXPECT_EQ(r.notes.size(), 149);

    // Two damaged files, so that the later one may well be found first when several are prepared
    // together; the error must still name files[100].
    files[100] = write(dir, QStringLiteral("bad1.cho"), "{title: Tw\xC5\x8D}\n");
    files[120] = write(dir, QStringLiteral("bad2.cho"), "{title: Tw\xC5\x8D}\n");
    SbProject other;
    makeBook(other);
    const ImportReport failed = importFiles(other, files);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.startsWith(QDir::toNativeSeparators(files[100])))
        << failed.error.toStdString();
    // The hundred good files before the damaged one must not have been added either.
    EXPECT_EQ(other.SongCount(), 1);
}

// Files are read only while those in hand stay within a bound of some megabytes; a
// file over it waits for the others and then comes in alone, never for ever.
TEST(ChordProImport, FilesOverTheMemoryBoundComeInOneAfterAnother)
{
    QTemporaryDir dir;
    // 90000 comment lines of 101 bytes each, about 9 MB a file, which the import has to read but
    // which leave nothing in the song.
    QByteArray filler;
    for (int line = 0; line < 90000; ++line)
        filler += "# a comment line that the import skips, " + QByteArray(60, 'x') + "\n";
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << write(dir, QStringLiteral("big%1.cho").arg(i),
                       "{title: Big " + QByteArray::number(i) + "}\n" + filler + "[C]end\n");
    // The small file sits between the big ones and could be ready before them, yet it must keep
    // the third place.
    files.insert(2, write(dir, QStringLiteral("small.cho"), "{title: Small}\nx\n"));
    SbProject book;
    makeBook(book);
    const ImportReport r = importFiles(book, files);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.added.size(), 5u);
    EXPECT_EQ(r.added[2]->Title(), QStringLiteral("Small"));
    EXPECT_EQ(r.added[4]->Title(), QStringLiteral("Big 3"));
    // The chord line comes after all the filler, so finding it shows that the last file was read
    // to its end.
    EXPECT_TRUE(plainText(*r.added[4]).endsWith(QStringLiteral("‹C›end")));
}

TEST(ChordProExport, FolderGetsAFilePerSongAndACHOFileTheBook)
{
    QTemporaryDir dir;
    SbProject book;
    makeBook(book);
    auto second = std::make_shared<SbSong>();
    // The title holds three characters that many file systems refuse. In the file name "/", ":"
    // and "?" each become "_", while the title inside the file stays whole.
    second->setTitle(QStringLiteral("AC/DC: Live?"));
    second->setCopyright(QStringLiteral("© Zelvo"));
    book.AddNewSong(second);

    // Neither "out" nor "songs" exists yet; the export has to make both.
    const QString folder = dir.filePath(QStringLiteral("out/songs"));
    ExportResult r = exportBook(book, folder);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.files, 2);
    // The number in front has four digits and counts from 1, so the files sort in the order of the
    // book and songs of one title do not overwrite each other.
    EXPECT_EQ(
        QDir(folder).entryList(QDir::Files),
        (QStringList{QStringLiteral("0001-Grace.cho"), QStringLiteral("0002-AC_DC_ Live_.cho")}));
    EXPECT_EQ(readFile(QDir(folder).filePath(QStringLiteral("0002-AC_DC_ Live_.cho"))),
              QByteArray("{title: AC/DC: Live?}\n{copyright: \xC2\xA9 Zelvo}\n\n"));

    // The suffix decides between one file and a folder, and its case does not matter.
    const QString one = dir.filePath(QStringLiteral("Book.CHO"));
    r = exportBook(book, one);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(readFile(one), QByteArray("{title: Grace}\n\n{new_song}\n{title: AC/DC: Live?}\n"
                                        "{copyright: \xC2\xA9 Zelvo}\n\n"));
    // Also shows that no temporary file is left beside the finished one; the "out" folder is not
    // listed by QDir::Files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Book.CHO")});

    // A folder cannot be made below a plain file, so the export has to report an error instead of
    // a result.
    r = exportBook(book, one + QStringLiteral("/inside-a-file"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(ChordProRoundTrip, SampleSongbook)
{
    SbProject book;
    ASSERT_EQ(loadSample(book), QString());
    // Without this a sample that loaded with no songs would let the loop pass without checking
    // anything.
    ASSERT_GT(book.SongCount(), 10);
    expectRoundTrip(book);
}

// What a song sheet from elsewhere holds survives import, save and export: minor keys,
// the capo, metadata in its order, comments, a labelled chorus and a tab; chordii reads
// the export.
TEST(ChordProRoundTrip, MetadataSectionsAndMinorKeysSurviveABook)
{
    QTemporaryDir dir;
    // The directives are deliberately not in export order: {capo} follows the metadata here but is
    // written right after the title. The last chord is left open.
    const QByteArray source =
        "{title: Wayfaring}\n{subtitle: Traditional}\n{artist: Nobody}\n{capo: 3}\n"
        "{tempo: 90}\n{key: Am}\n{comment: Slowly}\n[Am]I am a poor [E]wayfaring\n"
        "{start_of_chorus: Refrain}\n[F]I'm going [C]there\n{end_of_chorus}\n"
        "{start_of_tab}\ne|--0--3--|\n{end_of_tab}\n{key: C}\n[C]home [G\n";
    const QString in = write(dir, QStringLiteral("in.cho"), source);
    SbProject book;
    makeBook(book);
    ASSERT_TRUE(importFiles(book, {in}).ok);
    book.Path = dir.filePath(QStringLiteral("book.sgb"));
    ASSERT_TRUE(book.Save(false, false));
    // A second book loads the saved file, so the checks below see what was stored on disk and not
    // what the first book still had in memory.
    SbProject saved;
    saved.Path = book.Path;
    ASSERT_TRUE(saved.Load()) << saved.FileError.toStdString();
    const SbSong& song = *saved.Song(1);
    EXPECT_EQ(song.Capo(), 3);
    // The file's Am shapes under the capo sound in C minor; export writes the shapes.
    EXPECT_TRUE(plainText(song).contains(QStringLiteral("‹Cm›I am a poor ‹G›wayfaring")));
    EXPECT_TRUE(song.Copyright().isEmpty());
    // Subtitle, artist and tempo. The capo has a field of its own, and the key is part of the text
    // as a marker.
    EXPECT_EQ(song.Metadata().size(), 3u);

    const QString out = dir.filePath(QStringLiteral("out.cho"));
    ASSERT_TRUE(exportBook(saved, out).ok);
    const QString written = QString::fromUtf8(readFile(out));
    // The shapes are those of the source again, with three semitones taken off each sounding
    // chord. The open "[G" was never read as a chord, so it was not moved; export writes it
    // closed.
    EXPECT_TRUE(written.contains(
        QStringLiteral("{title: Wayfaring}\n{capo: 3}\n{subtitle: Traditional}\n{artist: "
                       "Nobody}\n{tempo: 90}\n{key: Am}\n{comment: Slowly}\n[Am]I am a poor "
                       "[E]wayfaring\n{start_of_chorus: Refrain}\n[F]I'm going [C]there\n"
                       "{end_of_chorus}\n{start_of_tab}\ne|--0--3--|\n{end_of_tab}\n{key: C}\n"
                       "[C]home [G]\n")))
        << written.toStdString();
    if (haveChordii()) {
        int code = 0;
        const QStringList complaints = chordiiComplaints(out, dir.path(), &code);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ChordProRoundTrip, ChordiiAcceptsTheExportedSampleSongbook)
{
    if (!haveChordii())
        GTEST_SKIP() << "chordii is not installed (scripts/deps.sh test installs it)";
    SbProject book;
    ASSERT_EQ(loadSample(book), QString());
    QTemporaryDir dir;
    // The book is exported both as a folder of songs and as one file, since only the latter has
    // {new_song} lines for chordii to read.
    ASSERT_TRUE(exportBook(book, dir.filePath(QStringLiteral("songs"))).ok);
    ASSERT_TRUE(exportBook(book, dir.filePath(QStringLiteral("book.cho"))).ok);
    QStringList files = QDir(dir.filePath(QStringLiteral("songs"))).entryList(QDir::Files);
    // entryList() gives bare names, which would be looked up in the wrong folder.
    for (QString& f : files)
        f = dir.filePath(QStringLiteral("songs/") + f);
    files << dir.filePath(QStringLiteral("book.cho"));
    for (const QString& f : files) {
        int code = 0;
        const QStringList complaints = chordiiComplaints(f, dir.path(), &code);
        EXPECT_EQ(code, 0) << f.toStdString();
        EXPECT_TRUE(complaints.isEmpty())
            << f.toStdString() << ": " << complaints.join(QLatin1Char('\n')).toStdString();
    }
}

// The generated corpus holds the same songs as RTF and as ChordPro: importing the
// ChordPro gives what the RTF songs hold, line for line and chord for chord; every song
// survives export and import; chordii reads the exported book.
TEST(ChordProRoundTrip, Corpus)
{
    const QString bench = sharedBench();
    if (bench.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP()
            << "the shared benchmark folder (shared/bench/gen_corpus.py) or python3 is missing";
    QTemporaryDir dir;
    QProcess gen;
    // The arguments are the number of songs and the folder to fill; the checks below expect
    // "chordpro", "rtf" and a one-file book in it.
    gen.start(QStringLiteral("python3"), {QDir(bench).filePath(QStringLiteral("gen_corpus.py")),
                                          QStringLiteral("1000"), dir.path()});
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    SbProject book; // a book whose first layout is "Layout1", as the corpus's markers name
    book.CreateEmpty(QStringLiteral("/nonexistent/layout.tpl"));
    const QDir cho(dir.filePath(QStringLiteral("chordpro")));
    // Sorted by name, because song i of the book is later compared with the RTF file numbered i +
    // 1.
    QStringList files = cho.entryList({QStringLiteral("*.cho")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 1000);
    for (QString& f : files)
        f = cho.filePath(f);
    const ImportReport imported = importFiles(book, files);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    // The book was made without makeBook and had no song, so index 0 is the first file of the
    // corpus.
    ASSERT_EQ(book.SongCount(), 1000);
    // No notes means that no song was renamed and no minor key fell back to the default layout;
    // either would blur the comparison.
    EXPECT_TRUE(imported.notes.isEmpty());

    for (int i = 0; i < book.SongCount(); ++i) {
        // Song 0 belongs to 0001.rtf: the numbers count from 1 and are padded to four digits.
        const QString rtfPath =
            dir.filePath(QStringLiteral("rtf/%1.rtf").arg(i + 1, 4, 10, QLatin1Char('0')));
        SbSong fromRtf;
        fromRtf.setText(win1252::toUnicode(readFile(rtfPath)));
        // Stops at the first song that differs, instead of printing up to a thousand pairs of
        // texts.
        ASSERT_EQ(plainText(*book.Song(i)), plainText(fromRtf)) << rtfPath.toStdString();
    }

    // The same songs from the one-file book, in Latin-1 as 8-bit tools read it.
    SbProject latin;
    latin.CreateEmpty(QStringLiteral("/nonexistent/layout.tpl"));
    const ImportReport fromBook =
        importFiles(latin, {dir.filePath(QStringLiteral("songbook-latin1.cho"))});
    ASSERT_TRUE(fromBook.ok) << fromBook.error.toStdString();
    ASSERT_EQ(latin.SongCount(), 1000);
    // Every 97th song, 0 to 970, is eleven samples; these songs were already compared in full
    // above, and this only checks the other encoding and the splitting at {new_song}.
    for (int i = 0; i < 1000; i += 97)
        EXPECT_EQ(plainText(*latin.Song(i)), plainText(*book.Song(i)));

    expectRoundTrip(book);

    // Skipping this late marks the test as skipped although the comparisons above have run; a
    // failure among them still counts.
    if (!haveChordii())
        GTEST_SKIP() << "chordii is not installed (scripts/deps.sh test installs it)";
    const QString out = dir.filePath(QStringLiteral("export.cho"));
    ASSERT_TRUE(exportBook(book, out).ok);
    int code = 0;
    const QStringList complaints = chordiiComplaints(out, dir.path(), &code);
    EXPECT_EQ(code, 0);
    // At most ten complaints are printed, so that a mistake repeated in every song does not flood
    // the log.
    EXPECT_TRUE(complaints.isEmpty())
        << complaints.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

TEST(ChordProCli, ImportMakesTheBookAndExportWritesItBack)
{
    QTemporaryDir dir;
    // This file does not exist yet: the import verb creates the book.
    const QString book = dir.filePath(QStringLiteral("new.sgb"));
    const QString a = write(dir, QStringLiteral("a.cho"), "{title: One}\n{key: G}\n[G]la\n");
    const QString b = write(dir, QStringLiteral("b.cho"), "{title: one}\nx\n");
    CliRun r = runCli({QStringLiteral("import-chordpro"), book, a, b});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("2 songs were imported.")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("'one (2)'")));

    r = runCli({QStringLiteral("export-chordpro"), book, dir.filePath(QStringLiteral("out"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray first = readFile(dir.filePath(QStringLiteral("out/0001-One.cho")));
    EXPECT_TRUE(first.startsWith("{title: One}\n{key: G}\n[G]la\n")) << first.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("out/0002-one (2).cho"))));

    // Kept to compare the book byte for byte after the import that fails.
    const QByteArray saved = readFile(book);
    // The euro sign exists in Windows-1252 and would pass; the snowman after it is what gets the
    // title refused. The good file is named first, so a partial import would show in the book.
    const QString bad =
        write(dir, QStringLiteral("bad.cho"), "{title: \xE2\x82\xAC\xE2\x98\x83}\n");
    r = runCli({QStringLiteral("import-chordpro"), book, a, bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("song 1, line 1: the title cannot hold the character")))
        << r.err.toStdString();
    EXPECT_EQ(readFile(book), saved);

    // Code 2 stands for a command line with too few arguments, code 1 for work that was tried and
    // failed, as with the missing book below.
    EXPECT_EQ(runCli({QStringLiteral("import-chordpro"), book}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("export-chordpro"), book}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("export-chordpro"), dir.filePath(QStringLiteral("none.sgb")),
                      dir.filePath(QStringLiteral("x.cho"))})
                  .exitCode,
              1);
}

TEST(ChordProCommands, ImportAsksForFilesAndTellsWhatHappened)
{
    QTemporaryDir dir;
    SbProject book;
    makeBook(book);
    ScriptedInteraction ui;
    // No file list has been queued, which the scripted dialog takes as cancelling. Cancelling must
    // leave no message behind.
    EXPECT_TRUE(runImportCommand(book, ui).empty()); // cancelled
    EXPECT_TRUE(ui.messages.empty());

    const QString a = write(dir, QStringLiteral("a.cho"), "{title: Grace}\nx\n");
    // Each queued list answers one file dialog.
    ui.fileLists.push_back({a});
    const std::vector<SongPtr> added = runImportCommand(book, ui);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->Title(), QStringLiteral("Grace (2)"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("1 song was imported.")));

    ui.fileLists.push_back({dir.filePath(QStringLiteral("missing.cho"))});
    EXPECT_TRUE(runImportCommand(book, ui).empty());
    // The messages add up over the test, so the failed import must have added exactly one to that
    // of the successful one.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(ui.messages[1].text.startsWith(
        QStringLiteral("Cantorelle could not import the ChordPro files")));
}

TEST(ChordProCommands, ExportToAFolderOrOneFile)
{
    QTemporaryDir dir;
    SbProject book;
    makeBook(book);
    ScriptedInteraction ui;
    // The first question decides the form: Yes exports to a folder, No to one file.
    ui.answers = {UserInteraction::Answer::Yes};
    ui.fileNames.push_back(dir.filePath(QStringLiteral("f"))); // the folder chooser
    EXPECT_TRUE(runExportCommand(book, ui));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("f/0001-Grace.cho"))));

    ui.answers = {UserInteraction::Answer::No};
    // The name has no suffix; the command adds ".cho", and the message must name the file as it
    // was really written.
    ui.fileNames.push_back(dir.filePath(QStringLiteral("book")));
    EXPECT_TRUE(runExportCommand(book, ui));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("book.cho"))));
    EXPECT_EQ(ui.messages.back().text,
              QStringLiteral("1 song was exported to %1.")
                  .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("book.cho")))));

    ui.answers = {UserInteraction::Answer::Cancel};
    EXPECT_FALSE(runExportCommand(book, ui));
    // Both queued names are used up by now, so the question is answered but the dialog after it is
    // not, and the command must give up there as well.
    ui.answers = {UserInteraction::Answer::Yes}; // the folder dialog cancelled
    EXPECT_FALSE(runExportCommand(book, ui));
}
