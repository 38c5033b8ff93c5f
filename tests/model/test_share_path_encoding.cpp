// Links whose path Windows-1252 cannot hold: stored so that they read back to the
// same path, while links written elsewhere keep their bytes.
#include "ProjectBuilder.h"
#include "model/Win1252.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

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

// The reading as first written: try each 0x80 in turn as the separator. Quadratic,
// but plainly what the format means; the reader must agree with it on every input.
static QString decodeByTryingEverySeparator(const QByteArray& bytes)
{
    for (qsizetype sep = bytes.indexOf('\x80'); sep >= 0; sep = bytes.indexOf('\x80', sep + 1)) {
        const QByteArray path = bytes.first(sep);
        bool ascii = true;
        for (const char c : path)
            ascii = ascii && uchar(c) < 0x80;
        if (ascii)
            break;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(path);
        if (!utf8.hasError())
            return decoded + QChar(kLinkSeparator) + win1252::toUnicode(bytes.mid(sep + 1));
    }
    return win1252::toUnicode(bytes);
}

TEST(SharePathEncoding, FindsTheSeparatorAsTryingEachByteWould)
{
    // Lead and continuation bytes at the edges of the UTF-8 ranges (overlong forms,
    // surrogates, above U+10FFFF, noncharacters, a byte order mark) and ASCII.
    const char alphabet[] = "\x80\x41\xc2\xc0\xc1\xd0\xdf\xe0\xa0\xed\x9f\xbf\xef\xbb\xbe"
                            "\xf0\x90\xf4\x8f\xf5\xff\x81";
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> pick(0, int(sizeof(alphabet)) - 2), length(0, 12);
    for (int i = 0; i < 200000; ++i) {
        QByteArray bytes;
        for (int n = length(random); n > 0; --n)
            bytes += alphabet[pick(random)];
        ASSERT_EQ(DecodeSharePath(bytes.constData(), bytes.size()),
                  decodeByTryingEverySeparator(bytes))
            << bytes.toHex().constData();
    }
}

TEST(SharePathEncoding, ALongLinkFullOfSeparatorsReadsInOnePass)
{
    // Each 0x80 after a byte that is not UTF-8 once cost a decoding of everything
    // before it: a megabyte link in a damaged file took hours.
    const QByteArray bytes = QByteArray("\xff") + QByteArray(1 << 20, '\x80');
    EXPECT_EQ(DecodeSharePath(bytes.constData(), bytes.size()), win1252::toUnicode(bytes));
}
