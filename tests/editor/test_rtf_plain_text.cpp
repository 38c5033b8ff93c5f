// rtf::readPlainText gives, without a document, exactly the text that reading into a
// document and taking its plain text gives.
#include "RtfTestUtil.h"
#include "chords/Markup.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString throughDocument(const QByteArray& bytes)
{
    QTextDocument doc;
    (void)rtf::read(bytes, &doc);
    return markup::plainText(&doc);
}

TEST(RtfPlainText, SameAsThroughADocumentForEveryFixture)
{
    const QDir dir(testsupport::testDataPath(QStringLiteral("rtf")));
    const QStringList names = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QByteArray bytes = rtftest::fixture(name);
        EXPECT_EQ(rtf::readPlainText(bytes), throughDocument(bytes)) << name.toStdString();
    }
}

TEST(RtfPlainText, SameAsThroughADocumentForEdgeCases)
{
    const char* const cases[] = {
        // Paragraph ends: a final \par adds no paragraph, empty paragraphs stay.
        "{\\rtf1 one\\par\\par two\\par}",
        "{\\rtf1 a\\line b\\par c}",
        // Line ends and frame characters inside the text are made safe alike.
        "{\\rtf1 a\\u8233?b\\u8232?c\\u64976?d\\'0d\\'0ae}",
        // Other noncharacters are text.
        "{\\rtf1 a\\u64977?b\\u64978?c\\u-529?d}",
        // Damaged: unclosed groups, a stray brace, nothing after the header.
        "{\\rtf1 {\\b bold {\\i more",
        "{\\rtf1 x}} y",
        "{\\rtf1",
        // Not RTF: kept as text, CR LF, LF and a lone CR each ending a paragraph.
        "plain\r\ntext\rwith\nends\r\n\r\n",
        "",
        "  \xAB"
        "C  L\xBB \x8bG\x9b la",
    };
    for (const char* c : cases) {
        const QByteArray bytes(c);
        EXPECT_EQ(rtf::readPlainText(bytes), throughDocument(bytes)) << c;
    }
}

} // namespace
