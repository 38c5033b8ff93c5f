// A paragraph mark keeps its own format through reading, writing and the song sheet,
// where it counts in the height of its line.
#include "OutputFixtures.h"
#include "editor/Rtf.h"
#include "output/SongLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace outputtest;

namespace {

// On the fixed surface a line of n points is 30 n twips high.
constexpr float TwipsPerPointHigh = 30;

QByteArray rtfOf(const char* body)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}") + body +
           "}";
}

std::vector<float> markSizes(const QTextDocument& doc)
{
    std::vector<float> sizes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        sizes.push_back(float(b.charFormat().fontPointSize()));
    return sizes;
}

std::vector<float> lineHeights(const QTextDocument& doc)
{
    SbProject proj = project();
    SbSong song;
    FixedMetricsSurface surface;
    const SongLayout l = LayoutSong(proj, song, doc, surface, false);
    EXPECT_TRUE(l.ok()) << l.error.toStdString();
    std::vector<float> heights;
    for (const LayoutLine& line : l.lines)
        heights.push_back(line.maxHeight / TwipsPerPointHigh);
    return heights;
}

// An 18 point song with two 10 point note lines (text and mark in 10 point), then a
// 10 point line whose mark is 30 point.
const char* const kSong = "\\f0\\fs36 Amazing grace how sweet the sound\\par "
                          "That saved a wretch like me\\par "
                          "\\fs20 note one\\par note two\\par "
                          "small text\\fs60\\par "
                          "\\fs36 I once was lost\\par}";

TEST(ParagraphMarks, ReadingKeepsEveryMarksFormat)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(rtfOf(kSong), &doc));
    EXPECT_EQ(markSizes(doc), (std::vector<float>{18, 18, 10, 10, 30, 18}));
}

TEST(ParagraphMarks, LineHeightComesFromTheParagraphsOwnMark)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(rtfOf(kSong), &doc));
    // The note lines are as high as their 10 point text and mark, not the song's 18
    // point; a large mark after small text makes its line as high as the mark.
    EXPECT_EQ(lineHeights(doc), (std::vector<float>{18, 18, 10, 10, 30, 18}));
}

TEST(ParagraphMarks, WritingPutsEachMarksFormatBeforeItsPar)
{
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(rtfOf(kSong), &doc));
    const QByteArray written = rtf::write(&doc);
    EXPECT_TRUE(written.contains("small text\\fs60\\par")) << written.constData();

    QTextDocument again;
    ASSERT_TRUE(rtf::read(written, &again));
    EXPECT_EQ(markSizes(again), markSizes(doc));
    EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    EXPECT_EQ(rtf::write(&again), written);
}

} // namespace
