// File names that are not UTF-8 (a Latin-1 "café.sgb" from an old disk): opened and
// written as the bytes they are, by the core and by the batch tool, and never
// written under another name.
#include "base/FileName.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The names in a folder as the system holds them.
std::set<QByteArray> namesIn(const QString& folder)
{
    std::set<QByteArray> names;
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(d))
            if (e->d_name[0] != '.')
                names.insert(QByteArray(e->d_name));
        ::closedir(d);
    }
    return names;
}

// A scratch folder that may hold names Qt cannot remove (it decodes them first).
class RawDir
{
public:
    ~RawDir()
    {
        for (const QByteArray& name : namesIn(dir.path()))
            ::unlink((QFile::encodeName(dir.path()) + '/' + name).constData());
    }
    QTemporaryDir dir;
};

bool writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

// The batch tool run by a shell in folder, so that its arguments can be any bytes:
// script may use printf's octal escapes ("$(printf 'caf\351.sgb')").
CliRun runCliScript(const QString& folder, const QString& script)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, cliPath()});
    return finishCli(p);
}

const QByteArray kBook = "caf\xe9.sgb"; // Latin-1 é: not UTF-8

} // namespace

TEST(FileNames, DecodingKeepsEveryByteAndValidUtf8AsItsCharacters)
{
    const QByteArray cases[] = {
        "caf\xc3\xa9.sgb", "caf\xe9.sgb",  "\xff\xfe", "\xf0\x9f\x8e\xb5.sgb",
        "a\xc3",           "\xed\xa0\x80", "plain"};
    for (const QByteArray& bytes : cases) {
        const QString name = filename::decode(bytes);
        EXPECT_EQ(filename::encode(name), bytes) << bytes.toHex().constData();
        const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
        EXPECT_EQ(filename::hasRawBytes(name), !utf8) << bytes.toHex().constData();
    }
    EXPECT_EQ(filename::decode("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(filename::forDisplay(filename::decode("caf\xe9")), QStringLiteral("caf\ufffd"));
}

TEST(FileNames, TheCoreOpensAndWritesALatin1NameAsItsBytes)
{
    RawDir raw;
    QTemporaryDir& dir = raw.dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    ASSERT_TRUE(
        writeRaw(folder + kBook, readFile(testDataPath(QStringLiteral("model/sample.sgb")))));

    SbProject p;
    p.Path = filename::decode(folder + kBook);
    ASSERT_TRUE(p.Load()) << p.FileError.toStdString();
    EXPECT_EQ(p.SongCount(), 3);

    p.Path = filename::decode(folder + "copy\xe8.sgb");
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    EXPECT_EQ(namesIn(dir.path()), (std::set<QByteArray>{kBook, "copy\xe8.sgb"}));

    SbProject missing;
    missing.Path = filename::decode(folder + "gone\xe9.sgb");
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.FileError, QStringLiteral("File does not exist."));

    // A NUL would end the name early and name another file: such a name is refused.
    p.Path = filename::decode(folder + kBook) + QChar(0) + QStringLiteral("x");
    EXPECT_FALSE(p.Load());
    EXPECT_FALSE(p.Save(false, false));
    EXPECT_TRUE(p.FileError.contains(QStringLiteral("is not a usable file name")))
        << p.FileError.toStdString();
    EXPECT_EQ(namesIn(dir.path()), (std::set<QByteArray>{kBook, "copy\xe8.sgb"}));
}

TEST(FileNames, TheBatchToolReadsAndWritesLatin1NamesAsTheirBytes)
{
    RawDir raw;
    QTemporaryDir& dir = raw.dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    ASSERT_TRUE(
        writeRaw(folder + kBook, readFile(testDataPath(QStringLiteral("model/sample.sgb")))));

    // Two PDF names that differ only in a byte that is not UTF-8: two files.
    CliRun r = runCliScript(dir.path(),
                            QStringLiteral("\"$0\" pdf \"$(printf 'caf\\351.sgb')\" \"$(printf "
                                           "'a\\351.pdf')\" && \"$0\" pdf \"$(printf "
                                           "'caf\\351.sgb')\" \"$(printf 'a\\350.pdf')\""));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(namesIn(dir.path()), (std::set<QByteArray>{kBook, "a\xe9.pdf", "a\xe8.pdf"}));

    r = runCliScript(dir.path(), QStringLiteral("\"$0\" info \"$(printf 'caf\\351.sgb')\" && "
                                                "\"$0\" resave \"$(printf 'caf\\351.sgb')\" "
                                                "\"$(printf 'new\\351.sgb')\""));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Hymns & Carols")));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("new\ufffd.sgb"))), QByteArray());
    EXPECT_EQ(namesIn(dir.path()).count("new\xe9.sgb"), 1u);

    // A missing one is named with the bytes it was given.
    r = runCliScript(dir.path(), QStringLiteral("\"$0\" info \"$(printf 'gone\\351.sgb')\""));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("File does not exist."))) << r.err.toStdString();
}
