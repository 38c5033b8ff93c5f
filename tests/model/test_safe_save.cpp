// Saving in hostile folders and under concurrency: leftovers under the temporary
// name, targets that are not regular files, a second save of the same file at the
// same time, and a full disk.
#include "ProjectBuilder.h"
#include "model/SaveFile.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace testsupport;

namespace {

// Each test runs in a temporary folder of its own and saves to names inside it. The helpers build
// paths there, make small projects aimed at book.sgb, and list whatever a save left beside the
// expected files. Most tests prepare the folder, save through SbProject or SaveFile, then check
// the result, the message and what is left in the folder.
class SafeSave : public ::testing::Test
{
public:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // The POSIX calls need the name as bytes in the file system's encoding. The array is a
    // temporary, so callers use constData() within the same expression.
    QByteArray bytesOf(const QString& name) const { return QFile::encodeName(path(name)); }

    // The project only gets its path here; nothing is on disk until a test calls Save.
    SbProject bookWithSongs(int count)
    {
        SbProject p;
        p.Path = path(QStringLiteral("book.sgb"));
        for (int i = 0; i < count; ++i)
            p.AddNewSong(makeSong(QStringLiteral("Song %1").arg(i)));
        return p;
    }
    // Names in the folder other than the ones given.
    QStringList othersThan(const QStringList& expected) const
    {
        // QDir::System makes the listing include FIFOs, devices and broken links, which would
        // otherwise go unnoticed as leftovers.
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // Removing a name that is not there does nothing, so callers may list files that exist
        // only in some cases.
        for (const QString& e : expected)
            names.removeAll(e);
        return names;
    }
};

mode_t kindOf(const QByteArray& path)
{
    struct stat st = {};
    // lstat does not follow links, so a link, even a dangling one, reports S_IFLNK and not its
    // target's kind. 0 means that the name could not be looked up, and it equals none of the kinds
    // tested for.
    return ::lstat(path.constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

TEST_F(SafeSave, LeftoversUnderTheOldTemporaryNameAreNeverOpenedOrReplaced)
{
    struct Case
    {
        const char* name;
        std::function<void(SafeSave&)> plant;
        // What lstat must still find under ~book.sgb after the save.
        mode_t kind;
    } cases[] = {
        {"link to another file of the user's",
         [](SafeSave& t) {
             // Writing through the link would change this text, which is read back after the save.
             writeFile(t.path(QStringLiteral("letter.txt")), "Dear diary");
             QFile::link(t.path(QStringLiteral("letter.txt")), t.path(QStringLiteral("~book.sgb")));
         },
         S_IFLNK},
        {"dangling link",
         [](SafeSave& t) {
             // Creating a file through this link would make "nowhere" appear, and the folder
             // listing below would report it.
             QFile::link(t.path(QStringLiteral("nowhere")), t.path(QStringLiteral("~book.sgb")));
         },
         S_IFLNK},
        {"FIFO",
         [](SafeSave& t) { ::mkfifo(t.bytesOf(QStringLiteral("~book.sgb")).constData(), 0600); },
         S_IFIFO},
        {"folder", [](SafeSave& t) { QDir().mkdir(t.path(QStringLiteral("~book.sgb"))); }, S_IFDIR},
    };
    for (const Case& c : cases) {
        QTemporaryDir fresh;
        // The swap gives the case an empty folder and hands the previous one to fresh, which
        // deletes it at the end of the pass. It has to come before anything that builds a path,
        // since path() reads dir.
        dir.swap(fresh);
        c.plant(*this);
        SbProject p = bookWithSongs(2);
        ASSERT_TRUE(p.Save(false, false)) << c.name << ": " << p.FileError.toStdString();
        EXPECT_EQ(loaded(p.Path).SongCount(), 2) << c.name;
        EXPECT_EQ(kindOf(bytesOf(QStringLiteral("~book.sgb"))), c.kind) << c.name;
        if (QFile::exists(path(QStringLiteral("letter.txt")))) {
            EXPECT_EQ(readFile(path(QStringLiteral("letter.txt"))), QByteArray("Dear diary"));
        }
        EXPECT_EQ(othersThan({QStringLiteral("book.sgb"), QStringLiteral("~book.sgb"),
                              QStringLiteral("letter.txt")}),
                  QStringList())
            << c.name;
    }
}

TEST_F(SafeSave, RefusesTargetsThatAreNotRegularFiles)
{
    struct Case
    {
        const char* name;
        std::function<bool(SafeSave&)> make; // false: cannot be made here
        // Words expected in the message. For a link they describe what it points to, not the link
        // itself.
        const char* kind;
    } cases[] = {
        {"FIFO",
         [](SafeSave& t) {
             return ::mkfifo(t.bytesOf(QStringLiteral("book.sgb")).constData(), 0600) == 0;
         },
         "a FIFO"},
        {"folder", [](SafeSave& t) { return QDir().mkdir(t.path(QStringLiteral("book.sgb"))); },
         "a folder"},
        {"link to a FIFO",
         [](SafeSave& t) {
             return ::mkfifo(t.bytesOf(QStringLiteral("pipe")).constData(), 0600) == 0 &&
                    QFile::link(t.path(QStringLiteral("pipe")), t.path(QStringLiteral("book.sgb")));
         },
         "a FIFO"},
        {"character device (a copy of /dev/null)",
         [](SafeSave& t) {
             // Making a device node usually needs privileges; without them mknod fails and the
             // loop skips the case with a note.
             return ::mknod(t.bytesOf(QStringLiteral("book.sgb")).constData(), S_IFCHR | 0666,
                            makedev(1, 3)) == 0;
         },
         "a character device"},
    };
    for (const Case& c : cases) {
        QTemporaryDir fresh;
        dir.swap(fresh);
        if (!c.make(*this)) {
            std::cout << "[   NOTE   ] " << c.name << " not checked: it cannot be made here\n";
            continue;
        }
        // Taken with lstat, so in the link case the link itself must survive, not just the FIFO
        // behind it.
        const mode_t before = kindOf(bytesOf(QStringLiteral("book.sgb")));
        SbProject p = bookWithSongs(1);
        // Set by hand, so that the last check shows a failed save leaving the flag on.
        p.Changed = true;
        EXPECT_FALSE(p.Save(false, false)) << c.name;
        EXPECT_TRUE(p.FileError.contains(QLatin1String(c.kind)))
            << c.name << ": " << p.FileError.toStdString();
        EXPECT_TRUE(p.FileError.contains(QLatin1String("not a regular file")))
            << p.FileError.toStdString();
        EXPECT_EQ(kindOf(bytesOf(QStringLiteral("book.sgb"))), before) << c.name;
        EXPECT_TRUE(p.Changed);
    }
}

TEST_F(SafeSave, LoadRefusesWhatIsNotARegularFileWithoutBlocking)
{
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test.
    ASSERT_EQ(::mkfifo(bytesOf(QStringLiteral("pipe.sgb")).constData(), 0600), 0);
    SbProject p;
    p.Path = path(QStringLiteral("pipe.sgb"));
    EXPECT_FALSE(p.Load());
    EXPECT_EQ(p.FileError, QStringLiteral("'%1' is a FIFO, not a regular file.").arg(p.Path));
}

TEST_F(SafeSave, AProjectFileAboveTheBoundIsRefusedBeforeReading)
{
    const QString sparse = path(QStringLiteral("huge.sgb"));
    {
        // The inner block closes the file before Load looks at it.
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 2^30 + 1 = 1073741825 bytes, one more than the bound, and the same number that the
        // message must show.
        ASSERT_TRUE(f.resize((qint64(1) << 30) + 1)); // sparse: no disk is used
    }
    SbProject p;
    p.Path = sparse;
    EXPECT_FALSE(p.Load());
    EXPECT_EQ(p.FileError,
              QStringLiteral("'%1' is 1073741825 bytes long; Cantorelle reads at most 1 GB from a "
                             "project file.")
                  .arg(sparse));
}

TEST_F(SafeSave, ASecondSaveOfTheSameFileWaitsForTheFirst)
{
    const QString target = path(QStringLiteral("book.sgb"));
    writeFile(target, "old");
    // The first save takes the lock on a thread of its own, as another program would
    // (within one thread a save inside a locked read-change-write just nests).
    SaveFile first(target);
    bool opened = false;
    // join() makes it safe to read opened afterwards. The lock has to outlast the thread that took
    // it, because the refusal below depends on it still being held.
    std::thread([&] { opened = first.open(); }).join();
    ASSERT_TRUE(opened) << first.errorString().toStdString();
    first.device().write("first");

    // While the first save holds the file, a second one that will not wait gives up
    // with a message and leaves everything as it was.
    const Result<void> refused = SaveFile::write(target, "second", 50);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              QStringLiteral("Another program is saving '%1' at this moment; try again when it has "
                             "finished.")
                  .arg(target));
    // The bytes already written to first are not visible under the target name before commit.
    EXPECT_EQ(readFile(target), QByteArray("old"));

    ASSERT_TRUE(first.commit()) << first.errorString().toStdString();
    EXPECT_EQ(readFile(target), QByteArray("first"));
    // The last completed save wins, and nothing is left beside the file.
    const Result<void> written = SaveFile::write(target, "second");
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(readFile(target), QByteArray("second"));
    EXPECT_EQ(othersThan({QStringLiteral("book.sgb")}), QStringList());
}

TEST_F(SafeSave, ATargetTurnedIntoAFifoDuringTheSaveIsLeftAlone)
{
    const QString target = path(QStringLiteral("book.sgb"));
    writeFile(target, "old");
    SaveFile file(target);
    ASSERT_TRUE(file.open());
    file.device().write("new");
    // The target was a regular file when open() ran, so only a check made at commit can notice the
    // exchange. A bare rename would replace the FIFO.
    QFile::remove(target);
    ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(file.errorString().contains(QLatin1String("is a FIFO")))
        << file.errorString().toStdString();
    EXPECT_EQ(kindOf(QFile::encodeName(target)), mode_t(S_IFIFO));
    // file is still alive here, so the failed commit itself must have removed the temporary file,
    // not the destructor.
    EXPECT_EQ(othersThan({QStringLiteral("book.sgb")}), QStringList());
}

TEST_F(SafeSave, ATemporaryFileOverAPrivateBookIsPrivateWhileWritten)
{
    const QString target = path(QStringLiteral("book.sgb"));
    writeFile(target, "old");
    // The permissions must be narrowed before open(), since the temporary file is inspected before
    // any commit.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    SaveFile file(target);
    ASSERT_TRUE(file.open());
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(file.tempPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The dot after the name sets it apart from the plain ~book.sgb that the first test plants.
    EXPECT_TRUE(FileNameOfPath(file.tempPath()).startsWith(QLatin1String("~book.sgb.")));
}

TEST_F(SafeSave, AFullDiskNamesTheCauseAndKeepsTheOldFile)
{
    // The disk must hold the one-song book but not the roughly 200000 bytes that are tried next.
    SmallDisk disk(64);
    if (!disk.ok())
        GTEST_SKIP() << disk.reason().toStdString();
    SbProject small;
    small.Path = disk.filePath(QStringLiteral("book.sgb"));
    small.AddNewSong(makeSong(QStringLiteral("Only")));
    ASSERT_TRUE(small.Save(false, false)) << small.FileError.toStdString();
    const QByteArray before = readFile(small.Path);

    SbProject big;
    // Same path as the small book, so the failing save has an existing file to lose.
    big.Path = small.Path;
    big.AddNewSong(makeSong(QStringLiteral("Long"),
                            QStringLiteral("{\\rtf1 %1}").arg(QString(200000, QLatin1Char('x')))));
    EXPECT_FALSE(big.Save(false, false));
    EXPECT_TRUE(big.FileError.contains(QLatin1String("No space left on device")))
        << big.FileError.toStdString();
    EXPECT_EQ(readFile(small.Path), before);
    // A temporary file left behind would show up here and go on using up the full disk.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("book.sgb")});

    // Here the target does not exist beforehand, so a failed write must not leave an out.txt at
    // all.
    const Result<void> full =
        SaveFile::write(disk.filePath(QStringLiteral("out.txt")), QByteArray(200000, 'x'));
    EXPECT_FALSE(full);
    const QString error = full.error();
    EXPECT_EQ(error.left(7), QStringLiteral("Cannot "));
    EXPECT_TRUE(error.contains(QLatin1String("No space left on device"))) << error.toStdString();
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("book.sgb")});

    // Streamed in small writes, as the PDF engine writes: the writes are gathered, so
    // the failure shows at a later write or at the latest at commit.
    {
        SaveFile streamed(disk.filePath(QStringLiteral("book.pdf")));
        ASSERT_TRUE(streamed.open());
        const QByteArray piece(65, 'p');
        // 3000 pieces of 65 bytes make 195000 bytes. The results of the single writes are ignored,
        // as early ones can succeed while their bytes are only gathered; writeError() is asked
        // after the loop.
        for (int i = 0; i < 3000; ++i)
            streamed.device().write(piece);
        EXPECT_FALSE(streamed.writeError().isEmpty());
        EXPECT_FALSE(streamed.commit());
        EXPECT_TRUE(streamed.errorString().contains(QLatin1String("No space left on device")))
            << streamed.errorString().toStdString();
    }
    // Checked after the block, so streamed has been destroyed and neither book.pdf nor its
    // temporary file may remain.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("book.sgb")});
}

// Small writes and writes larger than the buffer, in any mix, arrive whole and in order.
TEST_F(SafeSave, StreamedWritesArriveWholeAndInOrder)
{
    // This local hides the fixture's path(), so the name is built from dir directly.
    const QString path = dir.filePath(QStringLiteral("stream.bin"));
    SaveFile file(path);
    ASSERT_TRUE(file.open());
    QByteArray expected;
    for (int i = 0; i < 400; ++i) {
        // Every 50th part has 100000 bytes, the others 1 to 97. For i = 48 it is 49 times 'w', for
        // i = 49 it is 100000 times 'x'. Neighbouring parts differ in letter, so swapped or lost
        // pieces show in the comparison.
        const QByteArray part(i % 50 == 49 ? 100000 : 1 + i % 97, char('a' + i % 26));
        ASSERT_EQ(file.device().write(part), part.size());
        expected += part;
    }
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(readFile(path), expected);
}
