// The batch tool against hostile paths: inputs and outputs that are not regular
// files, inputs without end, and a disk that fills up during the save.
#include "model/SbProject.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace testsupport;

namespace {

// Runs the batch tool on paths and data it must turn down or survive: FIFOs, device nodes, an
// oversized chord sheet, a full disk and a song too large to lay out. Most tests walk a table of
// command lines and check the exit status, the message on standard error and what is left on disk.
// A shared fixture supplies the scratch folder and the FIFOs. Steps that need a device node or a
// small disk are passed over where these cannot be set up.
QString sampleBook()
{
    return appDataPath(QStringLiteral("samples/sample.sgb"));
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder,
// which is removed with the object.
class CliSafeFiles : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Only builds the name; nothing is created, so a test can also use it for a file that must not
    // appear.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString fifo(const char* name) const
    {
        const QString p = path(name);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        return p;
    }
    // A copy of the sample book to change.
    QString book(const char* name = "book.sgb") const
    {
        QFile::copy(sampleBook(), path(name));
        return path(name);
    }
};

bool isCharDevice(const char* p)
{
    struct stat st = {};
    // A path that cannot be examined counts as no device, so false covers a node that was removed
    // as well as one replaced by a regular file.
    return ::stat(p, &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

TEST_F(CliSafeFiles, InputsThatAreNotRegularFilesAreRefusedWithoutReading)
{
    // Nothing ever writes to this FIFO, so a tool that opened it for reading in the ordinary
    // blocking way would wait without end.
    const QString pipe = fifo("pipe");
    const QString title = QStringLiteral("Amazing Grace");
    struct Case
    {
        const char* name;
        QStringList args;
        QString message;
    } cases[] = {
        {"info of a FIFO",
         {QStringLiteral("info"), pipe},
         QStringLiteral("'%1' is a FIFO").arg(pipe)},
        {"resave from a FIFO",
         {QStringLiteral("resave"), pipe, path("out.sgb")},
         QStringLiteral("'%1' is a FIFO").arg(pipe)},
        {"text from a FIFO",
         {QStringLiteral("text"), pipe, path("out.txt")},
         QStringLiteral("'%1' is a FIFO").arg(pipe)},
        {"transpose a FIFO",
         {QStringLiteral("transpose"), pipe, QStringLiteral("--song"), title,
          QStringLiteral("--by"), QStringLiteral("2")},
         QStringLiteral("'%1' is a FIFO").arg(pipe)},
        {"import /dev/zero",
         {QStringLiteral("import"), QStringLiteral("/dev/zero"), path("new.sgb"),
          QStringLiteral("--title"), title},
         QStringLiteral("'/dev/zero' is a character device, not a regular file.")},
        {"make-template from /dev/zero",
         {QStringLiteral("make-template"), QStringLiteral("/dev/zero"), path("t.tpl")},
         QStringLiteral("'/dev/zero' is a character device")},
        {"make-book from /dev/zero",
         {QStringLiteral("make-book"), path("new.sgb"), QStringLiteral("/dev/zero")},
         QStringLiteral("'/dev/zero' is a character device")},
        {"import-chordpro from /dev/zero",
         {QStringLiteral("import-chordpro"), path("new.sgb"), QStringLiteral("/dev/zero")},
         QStringLiteral("'/dev/zero' is a character device")},
        {"pdf songs list from /dev/zero",
         {QStringLiteral("pdf"), sampleBook(), path("out.pdf"), QStringLiteral("--songs-file"),
          QStringLiteral("/dev/zero")},
         QStringLiteral("'/dev/zero' is a character device")},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.name;
        // A run that did not finish gives -1, which would pass the check for a non-zero status, so
        // it is ruled out separately.
        EXPECT_NE(r.exitCode, -1) << c.name << ": did not finish";
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
    }
    // Several of the refused commands name new.sgb as their book; a bad input must not leave a new
    // one behind.
    EXPECT_FALSE(QFile::exists(path("new.sgb")));
    EXPECT_FALSE(QFile::exists(path("out.pdf")));
}

TEST_F(CliSafeFiles, AnInputLargerThanItsKindIsRefusedNamingTheBound)
{
    // One byte over the bound: 8 << 20 is 8388608, and the extra byte gives the 8388609 quoted in
    // the message.
    writeFile(path("huge.txt"), QByteArray((8 << 20) + 1, 'a'));
    const CliRun r = runCli({QStringLiteral("import"), path("huge.txt"), path("new.sgb"),
                             QStringLiteral("--title"), QStringLiteral("Huge")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("'%1' is 8388609 bytes long; Cantorelle reads at most 8 MB from a "
                       "chord sheet.")
            .arg(path("huge.txt"))))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("new.sgb")));
}

TEST_F(CliSafeFiles, OutputsThatAreNotRegularFilesAreLeftAlone)
{
    const QString pipe = fifo("pipe.out");
    // A private copy of /dev/null goes first, where it can be made: the real one is
    // tried only when the copy survived, so a broken build never replaces it.
    const QString node = path("null");
    // Device 1,3 is the null device on Linux. Making a node needs privileges, so for an ordinary
    // user this is usually false and the device rows below are skipped.
    const bool haveNode =
        ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case
    {
        const char* name;
        QStringList args;
        QString message;
    } cases[] = {
        {"resave to a FIFO",
         {QStringLiteral("resave"), sampleBook(), pipe},
         QStringLiteral("'%1' is a FIFO").arg(pipe)},
        {"text to a device node",
         {QStringLiteral("text"), sampleBook(), node},
         QStringLiteral("'%1' is a character device, not a regular file.").arg(node)},
        {"pdf to a device node",
         {QStringLiteral("pdf"), sampleBook(), node},
         QStringLiteral("'%1' is a character device, not a regular file.").arg(node)},
    };
    for (const Case& c : cases) {
        // Each row has the form verb, input, output, so args[2] is the output path; a new row must
        // keep that order for the skip to work.
        if (c.args[2] == node && !haveNode)
            continue;
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
    }
    struct stat st = {};
    // The type is checked as well as the message, because a save that renames a finished file over
    // its target would turn the FIFO into a regular file.
    EXPECT_TRUE(::stat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    if (haveNode && !isCharDevice(QFile::encodeName(node).constData())) {
        // ADD_FAILURE records the failure but does not leave the test, so the return is what keeps
        // the real /dev/null from being tried.
        ADD_FAILURE() << "the device node was replaced; /dev/null not tried";
        return;
    }
    const CliRun r = runCli({QStringLiteral("text"), sampleBook(), QStringLiteral("/dev/null")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        r.err.contains(QLatin1String("'/dev/null' is a character device, not a regular file.")))
        << r.err.toStdString();
    EXPECT_TRUE(isCharDevice("/dev/null"));
}

TEST_F(CliSafeFiles, AFullDiskStopsAtTheFirstFailureNamingTheCause)
{
    SmallDisk disk(128);
    if (!disk.ok())
        GTEST_SKIP() << disk.reason().toStdString();
    writeFile(path("sheet.txt"), "C     G\nHello my friend\n");
    // Each verb writes onto the small disk, where an older file of that name waits.
    struct Case
    {
        const char* name;
        const char* out;
        bool outIsBook; // the verb changes the book in place
        // A function and not a fixed list, because the output path on the small disk is only put
        // together inside the loop.
        std::function<QStringList(const QString& out)> args;
    } cases[] = {
        {"resave", "book.sgb", false,
         [&](const QString& out) {
             return QStringList{QStringLiteral("resave"), sampleBook(), out};
         }},
        {"import", "book.sgb", true,
         [&](const QString& out) {
             return QStringList{QStringLiteral("import"), path("sheet.txt"), out,
                                QStringLiteral("--title"), QStringLiteral("Hello")};
         }},
        {"transpose", "book.sgb", true,
         [&](const QString& out) {
             return QStringList{QStringLiteral("transpose"), out,
                                QStringLiteral("--song"),    QStringLiteral("Amazing Grace"),
                                QStringLiteral("--by"),      QStringLiteral("2")};
         }},
        {"text", "book.txt", false,
         [&](const QString& out) {
             return QStringList{QStringLiteral("text"), sampleBook(), out,
                                QStringLiteral("--chords")};
         }},
        {"pdf", "book.pdf", false,
         [&](const QString& out) {
             return QStringList{QStringLiteral("pdf"), sampleBook(), out};
         }},
    };
    for (const Case& c : cases) {
        const QString out = disk.filePath(QString::fromLatin1(c.out));
        // Verbs that change a book in place must be able to load it first, so they get a real one;
        // for the others any recognisable bytes will do.
        const QByteArray older = c.outIsBook ? readFile(sampleBook()) : QByteArray("older file");
        // Has to come before the filler, while there is still room for it.
        ASSERT_TRUE(writeFile(out, older));
        // Fill what is left of the disk.
        const QString filler = disk.filePath(QStringLiteral("filler"));
        {
            QFile f(filler);
            // Unbuffered, so that each write goes straight to the disk and a full one shows in the
            // return value; a buffer could accept the bytes and fail only later.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // Stops at the first write that is short or fails. The inner scope then closes the
            // file before the tool runs.
            while (f.write(QByteArray(4096, 'f')) == 4096) {
            }
        }
        const CliRun r = runCli(c.args(out));
        EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.err.toStdString();
        // Exactly one mention: the tool must stop at the first failed write and not report the
        // same cause again for later ones.
        EXPECT_EQ(r.err.count(QLatin1String("No space left on device")), 1)
            << c.name << ": " << r.err.toStdString();
        EXPECT_LT(r.err.size(), 400) << c.name << ": " << r.err.toStdString();
        // The older file must survive byte for byte, which rules out truncating the target before
        // the new content is complete.
        EXPECT_EQ(readFile(out), older) << c.name;
        // The two entries are the older file and the filler; a temporary file left by the failed
        // save would be a third.
        EXPECT_EQ(disk.entries().size(), 2)
            << c.name << ": " << disk.entries().join(QLatin1Char(' ')).toStdString();
        // Both files go, so that the next case has room for its older file; three of the cases
        // also share the name book.sgb.
        QFile::remove(out);
        QFile::remove(filler);
    }
}

TEST_F(CliSafeFiles, ASongTooLargeToLayOutIsNamedAndTheRestIsPrinted)
{
    SbProject p;
    p.Path = path("big.sgb");
    auto song = [&](const QString& title, const QString& rtf) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(title);
        s->setText(rtf);
        p.AddNewSong(s);
    };
    song(QStringLiteral("Before"), QStringLiteral("{\\rtf1 Before\\par}"));
    // 17 << 20 is 17825792 letters without a space or paragraph break, between two tiny songs that
    // show whether the failure stays with this one.
    song(QStringLiteral("Huge"),
         QStringLiteral("{\\rtf1 ") + QString(17 << 20, QLatin1Char('x')) + QLatin1Char('}'));
    song(QStringLiteral("After"), QStringLiteral("{\\rtf1 After\\par}"));
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();

    const CliRun r = runCli({QStringLiteral("pdf"), p.Path, path("big.pdf"),
                             QStringLiteral("--no-contents"), QStringLiteral("--no-index")});
    // Status 1 does not mean that there is no output here: the PDF is still written, and the
    // status reports the song that failed.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("song 'Huge'"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1String("'Before'")));
    // Only the start of the file is checked, which shows that a PDF was written but not which
    // songs are in it.
    EXPECT_TRUE(readFile(path("big.pdf")).startsWith("%PDF"));
}
