#pragma once
#include "FileStamp.h"
#include "base/Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class FileLock;
class QIODevice;

// Writes a file so that the target is always either the old file or the whole new
// one, whatever happens during the save (a full disk, a crash, kill -9, a second
// program saving the same file):
// - the new contents go into a temporary file of this save's own, "~name.XXXXXX" in
//   the target's folder, created exclusively (an existing path, a link or a FIFO
//   left under such a name is never opened);
// - commit() syncs it, gives it the old file's permissions and renames it over the
//   target, then syncs the folder;
// - the file's FileLock is held from open() to the end (or by the caller around
//   it, from reading the file on), so saves of one file by several programs run one
//   after the other; a save that cannot get the lock fails with a message saying
//   why. Temporary files of the target left by a killed save are removed then.
// Only regular files (or links to one) are replaced: a device, FIFO, socket or
// folder at the target is refused before anything is opened. Every failure message
// names the file and carries the system's description of the error.
class SaveFile
{
public:
    static constexpr int kDefaultLockWaitMs = 20000; // without a LockWait of the thread's

    explicit SaveFile(const QString& path, int lockWaitMs = kDefaultLockWaitMs);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Checks the target, takes the lock and creates the temporary file.
    bool open();
    // Writes go to the temporary file through a 64 KB buffer (commit() writes out the
    // rest); its errorString() is the system's description of a failed write, which
    // may show at a later write or at commit().
    QIODevice& device();
    // Syncs and closes the temporary file, renames it over the target and releases
    // the lock. Without commit() (or after a failure) the temporary file is removed
    // and the target stays as it was.
    bool commit();

    const QString& errorString() const { return m_error; }
    // The system's description of the first write to the file that failed; empty
    // while every write has succeeded (a write still in the buffer has not been
    // tried: commit() reports its failure). For writers that do not check each write (the
    // PDF engine), so that they can stop at the first failure.
    QString writeError() const;
    // The file that is replaced: the path given, or the file it links to.
    const QString& targetPath() const { return m_target; }
    QString tempPath() const;
    // After commit(): the file now at the target as this save wrote it, taken while
    // the lock was held (a later save by another program gives another stamp).
    const FileStamp& committedStamp() const { return m_committedStamp; }

    // The whole save in one call: success when bytes are in place at path, else a
    // failure saying why.
    static Result<void> write(const QString& path, const QByteArray& bytes,
                              int lockWaitMs = kDefaultLockWaitMs);

private:
    class Device;

    bool fail(const QString& message);
    bool failErrno(const QString& what, const QByteArray& path, int err);
    // Refuses a target that is not a regular file (a device, a FIFO, a folder).
    bool failNotRegular(unsigned mode);
    bool checkTarget();
    bool lock();
    void unlock();
    bool createTemp();
    void discard();

    QString m_target;
    QByteArray m_targetBytes;
    QByteArray m_tempBytes;
    QString m_targetRefused; // why a link at the path is not followed
    int m_lockWaitMs;
    std::unique_ptr<FileLock> m_lock;
    bool m_targetExists = false;
    std::unique_ptr<Device> m_device;
    QString m_error;
    bool m_committed = false;
    FileStamp m_committedStamp;
};
