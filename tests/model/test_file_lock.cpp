// A book kept from its read to the end of its save: the lock's turns between
// programs (threads here) and within one, what a killed save leaves behind, the
// messages about the lock, links at an output name in shared folders, and the link
// push that reads, changes and writes the other book under that book's lock.
#include "ProjectBuilder.h"
#include "base/UserInteraction.h"
#include "model/FileLock.h"
#include "model/SaveFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testsupport;

namespace {

class FileLockTest : public ::testing::Test
{
public:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Lists the whole folder in name order, so a test can compare it with one exact list.
    // QDir::System is needed for FIFOs and broken links to show up as well.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }
};

// Holds the lock of a path on a thread of its own, as another program would.
class OtherHolder
{
public:
    explicit OtherHolder(const QString& path)
    {
        // The thread is joined at once, so the reference captures stay valid and the constructor
        // returns with the outcome known. The lock lives on in m_lock after its thread has ended,
        // and the calling thread does not count as its holder. If the acquire fails, m_lock stays
        // empty and held() tells the test.
        std::thread([&] {
            Result<FileLock> taken = FileLock::acquire(path);
            if (taken)
                m_lock = std::move(taken).value();
        }).join();
    }
    bool held() const { return m_lock.held(); }
    void release() { m_lock.release(); }

private:
    FileLock m_lock;
};

// Gives a thread's waits a short deadline for the test's duration.
class ShortWaits
{
public:
    // The wait is set for the calling thread alone, so this object must be made on the thread that
    // will save. The time is in milliseconds.
    explicit ShortWaits(int ms) : m_wait(ms) { m_before = FileLock::setThreadWait(&m_wait); }
    // Runs before m_wait is destroyed, so the thread is never left with a pointer to a dead wait.
    ~ShortWaits() { FileLock::setThreadWait(m_before); }

private:
    DeadlineWait m_wait;
    LockWait* m_before = nullptr;
};

} // namespace

TEST_F(FileLockTest, AnotherHolderMakesASaveWaitWhileTheSameThreadMayNest)
{
    const QString book = path(QStringLiteral("book.sgb"));
    writeProject(book, {QStringLiteral("One")});
    {
        // Lives only in this block: the other holder must be gone before this thread acquires the
        // lock below.
        OtherHolder other(book);
        ASSERT_TRUE(other.held());
        ShortWaits quick(50);
        // Reading does not wait for the lock: this load succeeds while the other thread holds it,
        // and only the save is refused.
        SbProject p = loaded(book);
        p.AddNewSong(makeSong(QStringLiteral("Two")));
        EXPECT_FALSE(p.Save(false, false));
        EXPECT_EQ(p.FileError, QStringLiteral("Another program is saving '%1' at this moment; try "
                                              "again when it has finished.")
                                   .arg(book));
        // Still one song, so the refused save left the file as it was.
        EXPECT_EQ(loaded(book).SongCount(), 1);
    }
    // A read-change-write under the lock: the save inside takes its turn at once, and
    // the lock file stays until the outer holder lets go.
    Result<FileLock> lock = FileLock::acquire(book);
    ASSERT_TRUE(lock) << lock.error().toStdString();
    EXPECT_TRUE(FileLock::heldByThisThread(book));
    SbProject p = loaded(book);
    p.AddNewSong(makeSong(QStringLiteral("Two")));
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    EXPECT_TRUE(entries().contains(QStringLiteral("~book.sgb.lock")));
    lock->release();
    EXPECT_FALSE(FileLock::heldByThisThread(book));
    // Neither the lock file nor a temporary file of the save remains.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("book.sgb")});
    EXPECT_EQ(loaded(book).SongCount(), 2);
}

TEST_F(FileLockTest, TheDiskStampFollowsReadsAndSavesAndSeesOtherWriters)
{
    const QString book = path(QStringLiteral("book.sgb"));
    writeProject(book, {QStringLiteral("One")});
    SbProject mine = loaded(book);
    EXPECT_EQ(mine.DiskStamp, FileStamp::of(book));
    EXPECT_EQ(mine.DiskStamp.path, book);

    SbProject other = loaded(book);
    other.AddNewSong(makeSong(QStringLiteral("Theirs")));
    ASSERT_TRUE(other.Save(false, false));
    // The stamp kept in mine still describes the file as it was read, so it differs once the other
    // project has saved.
    EXPECT_NE(mine.DiskStamp, FileStamp::of(book));

    // An outdated stamp does not make Save refuse. A caller that wants to notice another writer
    // has to compare the stamps before saving.
    ASSERT_TRUE(mine.Save(false, false));
    EXPECT_EQ(mine.DiskStamp, FileStamp::of(book));
}

TEST_F(FileLockTest, ASaveHoldingTheLockRemovesWhatAKilledSaveLeft)
{
    const QString book = path(QStringLiteral("book.sgb"));
    writeProject(book, {QStringLiteral("One")});
    // What a save killed by a signal leaves: its temporary file and the lock file.
    writeFile(path(QStringLiteral("~book.sgb.Ab3dE9")), QByteArray(4096, 'x'));
    // A lock file that nobody holds must not block the save: its mere presence does not mean that
    // the book is locked.
    writeFile(path(QStringLiteral("~book.sgb.lock")), QByteArray());
    // Not this book's temporaries, or not regular files: left alone.
    writeFile(path(QStringLiteral("~book.sgb.notours")), "x");
    // The suffix decides: Ab3dE9, six letters and digits, is removed, while notours has seven
    // letters and ab-123 has a hyphen, so both stay.
    writeFile(path(QStringLiteral("~book.sgb.ab-123")), "x");
    writeFile(path(QStringLiteral("~other.sgb.Ab3dE9")), "x");
    writeFile(path(QStringLiteral("~book.sgb")), "an older program's temporary name");
    writeFile(path(QStringLiteral("letter.txt")), "Dear diary");
    // The name fits the pattern of a temporary file exactly; the entry is kept because it is a
    // link, and the letter behind it must stay unchanged too.
    ASSERT_TRUE(
        QFile::link(path(QStringLiteral("letter.txt")), path(QStringLiteral("~book.sgb.Zz9Zz9"))));

    SbProject p = loaded(book);
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    EXPECT_EQ(entries(),
              (QStringList{QStringLiteral("book.sgb"), QStringLiteral("letter.txt"),
                           QStringLiteral("~book.sgb"), QStringLiteral("~book.sgb.Zz9Zz9"),
                           QStringLiteral("~book.sgb.ab-123"), QStringLiteral("~book.sgb.notours"),
                           QStringLiteral("~other.sgb.Ab3dE9")}));
    EXPECT_EQ(readFile(path(QStringLiteral("letter.txt"))), QByteArray("Dear diary"));
}

TEST_F(FileLockTest, MessagesAboutTheLockNameTheBookAndSayWhatToDo)
{
    const QString book = path(QStringLiteral("book.sgb"));
    writeProject(book, {QStringLiteral("One")});
    const QString lockName = path(QStringLiteral("~book.sgb.lock"));
    struct Case
    {
        const char* name;
        // Puts the obstacle at the lock file's name and returns whether that worked, so a failed
        // setup is not mistaken for a wrong message.
        std::function<bool()> plant;
        QString expected;
    } cases[] = {
        {"a link where the lock file goes",
         [&] { return QFile::link(path(QStringLiteral("letter.txt")), lockName); },
         QStringLiteral("Cannot save '%1': '%2' is a symbolic link. Cantorelle keeps a lock file "
                        "under that name while it saves; remove the link to save the file.")
             .arg(book, lockName)},
        {"a FIFO where the lock file goes",
         [&] { return ::mkfifo(QFile::encodeName(lockName).constData(), 0600) == 0; },
         QStringLiteral("'%1' is a FIFO, not a regular file. Cantorelle keeps a lock file under "
                        "that name while it saves; remove it to save '%2'.")
             .arg(lockName, book)},
        {"a folder where the lock file goes", [&] { return QDir().mkdir(lockName); },
         QStringLiteral("Cannot save '%1': Is a directory.").arg(book)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.plant()) << c.name;
        SbProject p = loaded(book);
        EXPECT_FALSE(p.Save(false, false)) << c.name;
        EXPECT_EQ(p.FileError, c.expected) << c.name;
        // Each case plants at the same name, so it must be free again. The first call removes the
        // link or the FIFO, the second the folder, which QFile::remove cannot delete.
        QFile::remove(lockName);
        QDir().rmdir(lockName);
    }
}

TEST_F(FileLockTest, ALinkAtTheOutputIsFollowedOnlyWhereTheSystemWouldFollowIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link owned by another user can only be made as root";
    const QString target = path(QStringLiteral("target.txt"));
    writeFile(target, "old");
    const QString shared = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    const QString link = shared + QStringLiteral("/out.txt");
    ASSERT_TRUE(QFile::link(target, link));
    const QByteArray linkBytes = QFile::encodeName(link);
    const QByteArray sharedBytes = QFile::encodeName(shared);
    // lchown changes the owner of the link itself, where chown would change its target. The number
    // needs no account behind it.
    ASSERT_EQ(::lchown(linkBytes.constData(), 4242, 4242), 0);

    struct Case
    {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        bool follows;
    } cases[] = {
        {"sticky shared folder, link of another user", 01777, 4242, false},
        {"sticky shared folder, link of this user", 01777, ::geteuid(), true},
        {"folder without the sticky bit, link of another user", 0777, 4242, true},
    };
    for (const Case& c : cases) {
        // Set with chmod because the umask does not apply to it, so the folder gets exactly the
        // mode of the row.
        ASSERT_EQ(::chmod(sharedBytes.constData(), c.folderMode), 0);
        ASSERT_EQ(::lchown(linkBytes.constData(), c.linkOwner, c.linkOwner), 0);
        // Reset for each row, or the "new" written by an earlier row could hide a save that wrote
        // nothing.
        writeFile(target, "old");
        const Result<void> written = SaveFile::write(link, "new");
        const QString error = written.error();
        EXPECT_EQ(written.ok(), c.follows) << c.name;
        EXPECT_EQ(readFile(target), c.follows ? QByteArray("new") : QByteArray("old")) << c.name;
        if (!c.follows)
            EXPECT_EQ(error,
                      QStringLiteral("Cannot save '%1': it is a symbolic link that another user "
                                     "made in a folder shared by all users, and Cantorelle "
                                     "follows such a link no more than the system does. Save "
                                     "under another name.")
                          .arg(link))
                << c.name;
        // A followed link is written through, not replaced by a regular file, and a refused one is
        // left in place.
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.name;
    }
}

TEST_F(FileLockTest, TheLinkPushReadsAndWritesTheOtherBookUnderItsLockAndReportsFailures)
{
    const QString source = path(QStringLiteral("source.sgb"));
    const QString book = path(QStringLiteral("book.sgb"));
    writeProject(source, {QStringLiteral("Shared"), QStringLiteral("Gone")});
    SbProject mine;
    mine.Path = book;
    mine.AddNewSong(makeSong(QStringLiteral("Mine"), QStringLiteral("{\\rtf1 my version}"),
                             JoinSharePath(source, QStringLiteral("Shared"))));
    mine.AddNewSong(makeSong(QStringLiteral("Orphan"), QString(),
                             JoinSharePath(source, QStringLiteral("Missing"))));

    // Another program adds a song to the source after this book was read: the push
    // reads the source again and keeps it.
    {
        SbProject other = loaded(source);
        other.AddNewSong(makeSong(QStringLiteral("Added elsewhere")));
        ASSERT_TRUE(other.Save(false, false));
    }
    ScriptedInteraction ui;
    // The first argument asks for the push into linked books. Save still returns true although
    // Orphan cannot be pushed: such failures reach the caller only as messages in ui.
    ASSERT_TRUE(mine.Save(true, false, &ui)) << mine.FileError.toStdString();
    SbProject after = loaded(source);
    // Shared, Gone and Added elsewhere: the push replaces the text of a song that exists and does
    // not add Orphan under its missing title.
    ASSERT_EQ(after.SongCount(), 3);
    EXPECT_EQ(after.Song(QStringLiteral("Shared"))->Text(), QStringLiteral("{\\rtf1 my version}"));
    EXPECT_TRUE(after.SongExists(QStringLiteral("Added elsewhere")));
    // The link whose title is gone from the source is reported, not passed over.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Cantorelle could not write 'Orphan' back into the linked project "
                             "'%1'.\n\nThat project no longer has a song titled 'Missing'.")
                  .arg(JoinSharePath(source, QStringLiteral("Missing"))));

    // A source another program keeps saving: the push gives up and says so, and
    // this book is saved all the same.
    OtherHolder other(source);
    // Without a short deadline, the pushes below would wait as long as the thread's usual wait
    // allows.
    ShortWaits quick(50);
    ui.messages.clear();
    mine.Song(QStringLiteral("Mine"))->setText(QStringLiteral("{\\rtf1 newer}"));
    ASSERT_TRUE(mine.Save(true, false, &ui));
    // One message for each linked song, Mine and then Orphan, since neither can be written while
    // the source is locked.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not write 'Mine' back into the linked project")))
        << ui.messages[0].text.toStdString();
    // The lock's own reason is carried inside the push message, so the user learns why it failed.
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String("Another program is saving")));
    EXPECT_EQ(loaded(book).Song(QStringLiteral("Mine"))->Text(), QStringLiteral("{\\rtf1 newer}"));
}

TEST_F(FileLockTest, TwoBooksLinkedIntoEachOtherSavedAtOnceBothPushWithoutWaitingOut)
{
    const QString a = path(QStringLiteral("a.sgb"));
    const QString b = path(QStringLiteral("b.sgb"));
    // Both files must exist with their songs before the threads start, or the first push would
    // find no title to write to.
    writeProject(a, {QStringLiteral("Of A")});
    writeProject(b, {QStringLiteral("Of B")});
    // Each book links the other's song and holds its own lock only while it writes
    // itself; with the lock held through the push, each would wait for the other
    // until the deadline and both pushes would fail.
    auto run = [](const QString& own, const QString& ownSong, const QString& other,
                  const QString& remote, std::atomic<int>* problems) {
        // A new thread does not share the wait of the thread that started it, so each sets its
        // own. It is a local object, hence the reset before the function returns.
        DeadlineWait wait(5000);
        LockWait* before = FileLock::setThreadWait(&wait);
        for (int round = 0; round < 20; ++round) {
            // Built afresh rather than loaded, so each round writes the same two titles and only
            // the linked text changes with the round number.
            SbProject p;
            p.Path = own;
            p.AddNewSong(makeSong(ownSong));
            p.AddNewSong(makeSong(QStringLiteral("Linked"),
                                  QStringLiteral("{\\rtf1 %1}").arg(round),
                                  JoinSharePath(other, remote)));
            ScriptedInteraction ui;
            // A failed push leaves the result of Save true, so the messages have to be checked as
            // well.
            if (!p.Save(true, false, &ui) || !ui.messages.empty())
                ++*problems;
        }
        FileLock::setThreadWait(before);
    };
    // Both threads add to this count, so it is atomic; it is checked after both have been joined.
    std::atomic<int> problems{0};
    std::thread first(run, a, QStringLiteral("Of A"), b, QStringLiteral("Of B"), &problems);
    std::thread second(run, b, QStringLiteral("Of B"), a, QStringLiteral("Of A"), &problems);
    first.join();
    second.join();
    EXPECT_EQ(problems.load(), 0);
    // The book's own song and Linked. Pushes from the other book change the text of the first and
    // add nothing.
    EXPECT_EQ(loaded(a).SongCount(), 2);
    EXPECT_EQ(loaded(b).SongCount(), 2);
}
