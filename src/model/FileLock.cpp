/*
 * Serialises saves of one file across programs and threads, and works out which file a save
 * replaces and what its helper files are called. Acquiring resolves the target, derives the lock
 * file's name and then retries a non-blocking attempt, asking the thread's LockWait between tries.
 * An attempt first looks in a registry shared by all threads, which lets the owning thread nest
 * its locks, and only then goes to the file system. Releasing undoes one level, and the last one
 * removes the lock file while the flock is still held.
 */
#include "FileLock.h"

#include "InputFile.h"
#include "Paths.h"

#include "base/FileName.h"
#include "base/Translate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Device and inode together identify a file; an inode number alone can occur again on another file
// system.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The locks this program holds, by lock file: the descriptor that carries the flock,
// the thread that took it and how many holders it has on that thread.
struct HeldLock
{
    // The flock lives as long as this descriptor stays open, so it is closed only when the last
    // holder lets go.
    int fd = -1;
    int count = 0;
    std::thread::id owner;
};

// Guards the registry and the entries in it. A function-local static is built on first use, so a
// lock can be taken before this file's other statics exist.
std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

std::map<QByteArray, HeldLock>& registry()
{
    static std::map<QByteArray, HeldLock> held;
    return held;
}

// The wait object installed for this thread, not owned here; null means acquire() uses its own
// deadline.
thread_local LockWait* t_wait = nullptr;
// A count rather than a flag, because keepWaiting() may run code that calls acquire() again on the
// same thread; the inner wait must not end the outer one's.
thread_local int t_waiting = 0;

// Busy is the only outcome worth another try; Failed comes with a message and ends the wait at
// once.
enum class Attempt { Taken, Busy, Failed };

// One try at the lock without waiting. The lock file is opened without following a
// link and must be a regular file; once locked, it must still be the file at the
// path (a save that held it removes it when it ends).
Attempt tryLock(const QByteArray& lockBytes, const QString& target, QString* error)
{
    for (;;) {
        {
            // The mutex covers only the lookup, not the system calls below. Two threads may both
            // find no entry and go on, but each opens the file for itself, and flock lets only one
            // of the two descriptors have the lock.
            std::lock_guard<std::mutex> guard(registryMutex());
            auto it = registry().find(lockBytes);
            if (it != registry().end()) {
                if (it->second.owner != std::this_thread::get_id())
                    return Attempt::Busy;
                ++it->second.count;
                return Attempt::Taken;
            }
        }
        // O_NONBLOCK keeps the open from hanging on a FIFO put under this name, and O_CLOEXEC
        // keeps a started program from inheriting the descriptor and, with it, the lock. Reading
        // rights are enough for flock.
        const int fd =
            ::open(lockBytes.constData(),
                   O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            const int err = errno;
            if (err == ELOOP)
                *error = trc("FileLock", "Cannot save '%1': '%2' is a symbolic link. Cantorelle "
                                         "keeps a lock file under that name while it saves; "
                                         "remove the link to save the file.")
                             .arg(target, filename::decode(lockBytes));
            else
                *error = trc("FileLock", "Cannot save '%1': %2.").arg(target, systemError(err));
            return Attempt::Failed;
        }
        struct stat held = {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            const int err = errno;
            ::close(fd);
            // held was zeroed, so a mode of 0 means that fstat itself failed and errno has the
            // reason; any other mode here belongs to something that is not a regular file.
            if (held.st_mode != 0 && !S_ISREG(held.st_mode))
                *error = inputfile::notRegularMessage(filename::decode(lockBytes), held.st_mode) +
                         trc("FileLock", " Cantorelle keeps a lock file under that name while it "
                                         "saves; remove it to save '%1'.")
                             .arg(target);
            else
                *error = trc("FileLock", "Cannot save '%1': %2.").arg(target, systemError(err));
            return Attempt::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            // An interrupted call counts as busy, so the caller simply tries again instead of
            // failing the save.
            if (err == EWOULDBLOCK || err == EINTR)
                return Attempt::Busy;
            *error = trc("FileLock", "Cannot save '%1': %2.").arg(target, systemError(err));
            return Attempt::Failed;
        }
        struct stat now = {};
        // Suppose A holds the lock while B has the same file open. A unlinks it and closes, and
        // B's flock then succeeds on a file without a name. C could now create and lock a new file
        // at the path, and both would believe they hold the lock. Comparing the inodes makes B
        // start over.
        if (::lstat(lockBytes.constData(), &now) != 0 || !sameFile(now, held)) {
            ::close(fd); // removed by the save that held it: again
            continue;
        }
        std::lock_guard<std::mutex> guard(registryMutex());
        // Recorded only after the inode check, so an entry in the registry stands for a lock that
        // is really held.
        HeldLock& entry = registry()[lockBytes];
        entry.fd = fd;
        entry.count = 1;
        entry.owner = std::this_thread::get_id();
        return Attempt::Taken;
    }
}

// Gives back one level. With a count of 2 the first call only lowers it to 1; the second takes the
// entry out and ends the flock.
void unlockFile(const QByteArray& lockBytes)
{
    std::lock_guard<std::mutex> guard(registryMutex());
    auto it = registry().find(lockBytes);
    if (it == registry().end() || --it->second.count > 0)
        return;
    const int fd = it->second.fd;
    registry().erase(it);
    struct stat held = {};
    struct stat now = {};
    // The name is removed before the descriptor is closed, thus still under the lock: the next
    // program to get the flock on this inode then finds it gone from the path. The comparison
    // spares a file that someone else has put there meanwhile.
    if (::fstat(fd, &held) == 0 && ::lstat(lockBytes.constData(), &now) == 0 && sameFile(held, now))
        ::unlink(lockBytes.constData());
    ::close(fd);
}

} // namespace

QString LockWait::gaveUpMessage(const QString& path) const
{
    return trc("FileLock",
               "Another program is saving '%1' at this moment; try again when it has finished.")
        .arg(path);
}

bool DeadlineWait::keepWaiting(const QString&, int waitedMs)
{
    // A deadline of 0 gives up at the first call, so acquire() with a waitMs of 0 makes a single
    // try unless the thread has its own LockWait.
    if (waitedMs >= m_deadlineMs)
        return false;
    QThread::msleep(10);
    return true;
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_target(std::move(other.m_target)), m_lockBytes(std::move(other.m_lockBytes))
{
    // An empty m_lockBytes is what marks an object as not holding. Were it left set, both
    // destructors would release and one level too many would be given back.
    other.m_lockBytes.clear();
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    // Without this test, assigning an object to itself would release the lock it is meant to keep.
    if (this != &other) {
        release();
        m_target = std::move(other.m_target);
        m_lockBytes = std::move(other.m_lockBytes);
        other.m_lockBytes.clear();
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    // Makes a second call, or the destructor after an explicit release, do nothing.
    if (m_lockBytes.isEmpty())
        return;
    unlockFile(m_lockBytes);
    m_lockBytes.clear();
}

Result<FileLock> FileLock::acquire(const QString& path, int waitMs)
{
    if (path.isEmpty())
        return Failure{trc("FileLock", "The file has no name yet.")};
    // Done before the lock name is formed, so saves through a link and saves of the file it names
    // meet at the same lock.
    const Result<QString> target = savepaths::saveTarget(path);
    if (!target)
        return Failure{target.error()};
    const QByteArray targetBytes = filename::encode(*target);
    // Nothing is made beside what is not a regular file (a device, a FIFO, a folder):
    // no save replaces it.
    struct stat st = {};
    // When stat fails, usually because the file does not exist yet, the lock is still taken: a
    // first save needs it too.
    if (::stat(targetBytes.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return Failure{inputfile::notRegularMessage(*target, st.st_mode) +
                       trc("FileLock", " Cantorelle saves only to regular files.")};
    const QByteArray lockBytes = savepaths::siblingName(targetBytes, QByteArrayLiteral(".lock"));

    DeadlineWait deadline(waitMs);
    // A wait set for the thread takes precedence, and waitMs is then not used.
    LockWait* wait = t_wait ? t_wait : &deadline;
    QElapsedTimer clock;
    clock.start();
    bool waiting = false;
    for (;;) {
        QString error;
        const Attempt attempt = tryLock(lockBytes, *target, &error);
        if (attempt != Attempt::Busy) {
            // finished() is called only if the wait had begun, so a lock that was free at the
            // first try never reaches the LockWait. The count goes down first, so
            // waitingOnThisThread() no longer includes this wait during that call.
            if (waiting) {
                --t_waiting;
                wait->finished();
            }
            if (attempt == Attempt::Failed)
                return Failure{error};
            FileLock lock;
            lock.m_target = *target;
            lock.m_lockBytes = lockBytes;
            return lock;
        }
        // Raised once per acquire(), however many tries follow, to match the single decrement on
        // each way out.
        if (!waiting) {
            waiting = true;
            ++t_waiting;
        }
        if (!wait->keepWaiting(*target, int(clock.elapsed()))) {
            // Fetched before finished(), while the wait object still has its state from the wait.
            const QString message = wait->gaveUpMessage(*target);
            --t_waiting;
            wait->finished();
            return Failure{message};
        }
    }
}

bool FileLock::heldByThisThread(const QString& path)
{
    const Result<QString> target = savepaths::saveTarget(path);
    if (!target)
        return false;
    // Must build the name exactly as acquire() does, since the registry is searched by these
    // bytes.
    const QByteArray lockBytes =
        savepaths::siblingName(filename::encode(*target), QByteArrayLiteral(".lock"));
    std::lock_guard<std::mutex> guard(registryMutex());
    auto it = registry().find(lockBytes);
    return it != registry().end() && it->second.owner == std::this_thread::get_id();
}

bool FileLock::waitingOnThisThread()
{
    return t_waiting > 0;
}

// The object must live until it is replaced. Callers put the returned pointer back afterwards, so
// that waits can be nested.
LockWait* FileLock::setThreadWait(LockWait* wait)
{
    LockWait* before = t_wait;
    t_wait = wait;
    return before;
}

namespace savepaths {

namespace {

// The kernel's rule for links in shared folders (fs.protected_symlinks): in a
// folder that is sticky and writable by everyone, a link is followed only when its
// owner is the user following it or the folder's owner. Anyone can plant a link
// in such a folder, so following it would let another user choose what is replaced.
bool followAllowed(const QByteArray& link, uid_t* owner)
{
    struct stat st = {};
    // A path that is missing or is no link has nothing to follow, so the rule does not apply to
    // it.
    if (::lstat(link.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return true;
    *owner = st.st_uid;
    QByteArray folder = filename::encode(FolderOfPath(filename::decode(link)));
    if (folder.isEmpty())
        folder = ".";
    struct stat dir = {};
    if (::stat(folder.constData(), &dir) != 0)
        return true;
    // Both bits are needed: mode 1777, as /tmp commonly has, is shared, while 0777 and 1755 are
    // not.
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || st.st_uid == ::geteuid() || st.st_uid == dir.st_uid;
}

} // namespace

Result<QString> saveTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    uid_t owner = 0;
    if (!followAllowed(filename::encode(path), &owner))
        return Failure{trc("FileLock", "Cannot save '%1': it is a symbolic link that another user "
                                       "made in a folder shared by all users, and Cantorelle "
                                       "follows such a link no more than the system does. Save "
                                       "under another name.")
                           .arg(path)};
    const QString canonical = info.canonicalFilePath();
    // Empty when the link's target does not exist; otherwise this is the path with every link in
    // it resolved.
    if (!canonical.isEmpty())
        return canonical;
    const QString target = info.symLinkTarget(); // a dangling link: create what it names
    return target.isEmpty() ? path : target;
}

// "/d/song.sbp" with ".lock" gives "/d/~song.sbp.lock". Without a slash lastIndexOf gives -1, so
// the folder is empty and the whole target is the name.
QByteArray siblingName(const QByteArray& target, const QByteArray& suffix)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    // Counted in bytes, as the system's limit is. For ".lock" up to 245 bytes of the name stay,
    // and with the "~" the result has at most 251.
    const qsizetype room = 250 - suffix.size();
    if (name.size() > room)
        name.truncate(room);
    return folder + '~' + name + suffix;
}

int removeStaleTemporaries(const QByteArray& target)
{
    const QByteArray pattern = siblingName(target, QByteArrayLiteral(".XXXXXX"));
    const qsizetype slash = pattern.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : pattern.left(slash + 1);
    // Cuts off the six X and keeps the dot: for "song.sbp" the prefix is "~song.sbp.".
    const QByteArray prefix = pattern.mid(slash + 1).chopped(6);
    // A name shortened to fit could be shared with another file's temporaries;
    // those are left alone.
    if (prefix.size() != target.size() - (target.lastIndexOf('/') + 1) + 2)
        return 0;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The exact length keeps out the lock file and longer names that merely begin the same
        // way.
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        bool random = true;
        for (qsizetype i = prefix.size(); i < name.size() && random; ++i) {
            const char c = name[i];
            random = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }
        if (!random)
            continue;
        const QByteArray path = (slash < 0 ? QByteArray() : folder) + name;
        struct stat st = {};
        // lstat does not follow a link, so a link with a matching name is left in place, as are
        // folders and other users' files. Only a removal that succeeded is counted.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && ::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace savepaths
