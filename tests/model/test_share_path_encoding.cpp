// Links whose path Windows-1252 cannot hold: stored so that they read back to the
// same path, while links written elsewhere keep their bytes.
#include "ProjectBuilder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(SharePathEncoding, EveryLinkReadsBackAsItWasWritten)
{
    const QString euro{QChar(kLinkSeparator)};
    struct Case
    {
        const char* name;
        QString link;
        QByteArray stored;
    } cases[] = {
        {"ASCII path", QStringLiteral("/home/ann/book.sgb") + euro + QStringLiteral("Psalm"),
         QByteArray("/home/ann/book.sgb\x80Psalm")},
        {"Latin path and title, Windows-1252 as before",
         QStringLiteral("C:\\Lieder\\Caf\u00e9.sgb") + euro + QStringLiteral("\u00c4hre"),
         QByteArray("C:\\Lieder\\Caf\xe9.sgb\x80\xc4hre")},
        {"Cyrillic folder as UTF-8",
         QStringLiteral("/home/\u041f\u0435\u0441\u043d\u0438/layout.tpl") + euro +
             QStringLiteral("Major key"),
         QByteArray("/home/\xd0\x9f\xd0\xb5\xd1\x81\xd0\xbd\xd0\xb8/layout.tpl\x80Major key")},
        {"UTF-8 path holding the byte 0x80 inside a character, Latin title",
         QStringLiteral("/x/\u0400.sgb") + euro + QStringLiteral("Caf\u00e9"),
         QByteArray("/x/\xd0\x80.sgb\x80"
                    "Caf\xe9")},
        {"Windows-1252 path whose bytes would read as UTF-8 is stored as UTF-8",
         QStringLiteral("/x/\u00c3\u00a9.sgb") + euro + QStringLiteral("T"),
         QByteArray("/x/\xc3\x83\xc2\xa9.sgb\x80T")},
        {"no separator", QStringLiteral("plain"), QByteArray("plain")},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const QByteArray bytes = EncodeSharePath(c.link, &ok);
        EXPECT_TRUE(ok) << c.name;
        EXPECT_EQ(bytes, c.stored) << c.name;
        EXPECT_EQ(DecodeSharePath(c.stored.constData(), c.stored.size()), c.link) << c.name;
    }
    bool ok = true;
    EncodeSharePath(QStringLiteral("/x.sgb") + euro + QStringLiteral("\u4e2d"), &ok);
    EXPECT_FALSE(ok) << "a title the file cannot hold is still refused";
}

TEST(SharePathEncoding, ANewBookSavesWithItsTemplateInACyrillicFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("\u041f\u0435\u0441\u043d\u0438"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString tpl = folder + QStringLiteral("/layout.tpl");
    writeProject(tpl, {}, {QStringLiteral("Major key")});

    SbProject book;
    book.CreateEmpty(tpl);
    book.Path = folder + QStringLiteral("/book.sgb");
    ASSERT_TRUE(book.Save(true, false)) << book.FileError.toStdString();

    SbProject again = loaded(book.Path);
    ASSERT_EQ(again.LayoutCount(), 1);
    EXPECT_EQ(again.Layouts()[0]->SharePath,
              JoinSharePath(QFileInfo(tpl).absoluteFilePath(), QStringLiteral("Major key")));
    EXPECT_TRUE(again.Link({}));
    EXPECT_EQ(again.Layouts()[0]->CodedChord(0), QStringLiteral("chord of Major key"));
}
