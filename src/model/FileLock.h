#pragma once
#include "base/Result.h"

#include <QByteArray>
#include <QString>

// What a thread does while another program holds the lock of a file it wants to
// save: the batch tool sleeps until a deadline, the window keeps painting and
// offers Cancel.
class LockWait
{
public:
    virtual ~LockWait() = default;
    // Called every few milliseconds while the lock of path is busy; waitedMs is the
    // time waited so far. Returns false to give up.
    virtual bool keepWaiting(const QString& path, int waitedMs) = 0;
    // The wait is over (the lock was taken or the wait given up).
    virtual void finished() {}
    // Why the save gave up, for its failure message.
    virtual QString gaveUpMessage(const QString& path) const;
};

// Sleeps in small steps until a deadline.
class DeadlineWait : public LockWait
{
public:
    explicit DeadlineWait(int deadlineMs) : m_deadlineMs(deadlineMs) {}
    bool keepWaiting(const QString& path, int waitedMs) override;

private:
    int m_deadlineMs;
};

// The lock that makes the saves of one file by several programs run one after the
// other, and lets a program keep a file to itself from reading it to the end of its
// save (so that no other program's change made in between is lost). It is an
// advisory lock (flock) on the sibling file "~name.lock": not on the file itself,
// because every save replaces the file's inode (a waiting program would lock the
// old, unlinked one) and a file not yet made has nothing to lock. The lock file is
// removed when the lock ends; a program that got the lock on a file already removed
// sees that its inode is no longer at the path and tries again.
//
// Within one program the lock belongs to the thread that took it: taking it again
// there (a save inside a locked read-change-write) just counts, so SaveFile and
// the code around it can both hold it; another thread waits like another program.
class FileLock
{
public:
    static constexpr int kDefaultWaitMs = 20000;

    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Takes the lock of the file that a save of path replaces (saveTarget(path)).
    // While another program holds it, waits through this thread's LockWait (see
    // setThreadWait), else up to waitMs. Fails with a message naming path.
    static Result<FileLock> acquire(const QString& path, int waitMs = kDefaultWaitMs);

    bool held() const { return !m_lockBytes.isEmpty(); }
    // The file the lock guards (a link resolved).
    const QString& targetPath() const { return m_target; }
    void release();

    // Whether this thread holds the lock of path's target.
    static bool heldByThisThread(const QString& path);
    // Whether this thread is waiting for a lock at this moment (a timer that saves
    // should then let its turn pass).
    static bool waitingOnThisThread();

    // How this thread waits from now on (null: until the deadline given to
    // acquire); returns the one it replaces.
    static LockWait* setThreadWait(LockWait* wait);

private:
    QString m_target;
    QByteArray m_lockBytes;
};

namespace savepaths {

// The file a save of path replaces: path itself, or the file a symbolic link at
// path names, followed only where the system would follow it (not a link owned by
// another user in a shared folder with the sticky bit, such as /tmp).
Result<QString> saveTarget(const QString& path);

// "~" + the target's name + suffix in the target's folder, the name shortened where
// the whole would pass the system's limit for one name.
QByteArray siblingName(const QByteArray& target, const QByteArray& suffix);

// Temporary files of saves of target that ended without cleaning up (a save killed
// by a signal or a power cut): "~name.XXXXXX", regular files owned by this user.
// Only called while the target's lock is held, when no save of it can be running.
// Returns how many were removed.
int removeStaleTemporaries(const QByteArray& target);

} // namespace savepaths
