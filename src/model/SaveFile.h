#pragma once
#include <QFile>
#include <QString>

// Writes a file through a temporary "~name" file in the same folder and then
// replaces the target in one rename, so that the target is always either the old
// file or the complete new one. A save that fails or is never committed leaves the
// target untouched and removes the temporary file.
class SaveFile
{
public:
    explicit SaveFile(const QString& path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates (or empties) the temporary file.
    bool open();
    QIODevice& device() { return m_temp; }
    // Flushes and syncs the temporary file, gives it the target's permissions and
    // renames it over the target.
    bool commit();

    // The platform's description of the last failure.
    const QString& errorString() const { return m_error; }
    // The file that is replaced: the path given, or the file it links to.
    const QString& targetPath() const { return m_target; }
    QString tempPath() const { return m_temp.fileName(); }

private:
    bool fail(const QString& message);
    void discard();

    QString m_target;
    QFile m_temp;
    QString m_error;
    bool m_committed = false;
};
