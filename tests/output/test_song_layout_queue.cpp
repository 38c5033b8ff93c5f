// The book's layout workers: what a worker meets reaches the drawing thread.
#include "OutputFixtures.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "output/SongLayoutQueue.h"

#include <QTextDocument>

#include <gtest/gtest.h>
#include <new>

using namespace outputtest;

namespace {

// Runs out of memory as soon as it measures a lyric.
class ExhaustedSurface : public FixedMetricsSurface
{
protected:
    float measureWidth(QStringView) override { throw std::bad_alloc(); }
};

std::vector<SongPtr> songs(int count)
{
    std::vector<SongPtr> list;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i + 1));
        s->setText(QStringLiteral("{\\rtf1\\ansi la la\\par}"));
        list.push_back(s);
    }
    return list;
}

} // namespace

// An allocation that fails on a worker would end the program if it left the
// thread; it is thrown where the drawing takes that song, so the batch tool can
// say which book did not fit.
// Both where the worker lays the song out and where it makes its surface.
TEST(SongLayoutQueue, AWorkersAllocationFailureIsThrownWhereTheSongIsTaken)
{
    const SongLayoutQueue::SurfaceFactory factories[] = {
        [] { return std::make_unique<ExhaustedSurface>(); },
        []() -> std::unique_ptr<DrawingSurface> { throw std::bad_alloc(); }};
    for (const auto& factory : factories) {
        const SbProject proj = project();
        FixedMetricsSurface drawing;
        const std::vector<SongPtr> list = songs(3);
        SongLayoutQueue queue(proj, list, false, ChordDisplay{}, 2, drawing, factory);
        EXPECT_THROW(queue.take(0), std::bad_alloc);
    }
}

TEST(SongLayoutQueue, WorkersGiveEachSongItsLayoutInOrder)
{
    const SbProject proj = project();
    FixedMetricsSurface drawing;
    const std::vector<SongPtr> list = songs(5);
    SongLayoutQueue queue(proj, list, false, ChordDisplay{}, 2, drawing,
                          [] { return std::make_unique<FixedMetricsSurface>(); });
    for (size_t i = 0; i < list.size(); ++i) {
        const SongLayout layout = queue.take(i);
        EXPECT_TRUE(layout.ok());
        EXPECT_EQ(layout.title, list[i]->Title());
    }
}

namespace {

// Every line of a and b alike, down to each run's place, size and font.
void expectSameLines(const SongLayout& a, const std::vector<LayoutLine>& aLines,
                     const SongLayout& b, const std::vector<LayoutLine>& bLines)
{
    ASSERT_EQ(aLines.size(), bLines.size());
    EXPECT_EQ(a.lastPage, b.lastPage);
    for (size_t i = 0; i < aLines.size(); ++i) {
        const LayoutLine& x = aLines[i];
        const LayoutLine& y = bLines[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(x.runs.size(), y.runs.size());
        ASSERT_EQ(x.chords.size(), y.chords.size());
        EXPECT_EQ(x.page, y.page);
        EXPECT_EQ(x.chordY, y.chordY);
        EXPECT_EQ(x.textY, y.textY);
        EXPECT_EQ(x.extent, y.extent);
        EXPECT_EQ(x.maxHeight, y.maxHeight);
        EXPECT_EQ(x.alignment, y.alignment);
        EXPECT_EQ(x.startsParagraph, y.startsParagraph);
        EXPECT_EQ(x.pageBreak, y.pageBreak);
        for (size_t r = 0; r < x.runs.size(); ++r) {
            EXPECT_EQ(x.runs[r].text(), y.runs[r].text());
            EXPECT_EQ(x.runs[r].x, y.runs[r].x);
            EXPECT_EQ(x.runs[r].width, y.runs[r].width);
            EXPECT_EQ(x.runs[r].height, y.runs[r].height);
            EXPECT_TRUE(a.fonts[size_t(x.runs[r].font)] == b.fonts[size_t(y.runs[r].font)]);
        }
        for (size_t c = 0; c < x.chords.size(); ++c) {
            EXPECT_EQ(x.chords[c].name, y.chords[c].name);
            EXPECT_EQ(x.chords[c].x, y.chords[c].x);
        }
    }
}

// A song longer than the queue holds ahead: stanzas of chord lines in three
// alignments, lines that wrap, empty paragraphs between stanzas (some in a row,
// some at the end) and page breaks.
SongPtr longSong()
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs24 ");
    for (int stanza = 0; rtf.size() <= SongLayoutQueue::kStreamedSongSize; ++stanza) {
        const int lines = 1 + stanza % 9;
        for (int l = 0; l < lines; ++l) {
            rtf += l % 3 == 0   ? QStringLiteral("\\pard\\qc ")
                   : l % 3 == 1 ? QStringLiteral("\\pard\\qr\\li720 ")
                                : QStringLiteral("\\pard ");
            rtf += QStringLiteral("\\'8bG\\'9bFind that be \\'8bD7\\'9bmorning");
            if ((stanza + l) % 5 == 0)
                rtf += QStringLiteral(" and a line long enough to wrap past the right margin of "
                                      "the page, twice over, before it ends at last");
            rtf += QStringLiteral("\\par ");
        }
        if (stanza % 23 == 0) // a stanza longer than a page
            for (int l = 0; l < 40; ++l)
                rtf += QStringLiteral("\\pard la la la \\'8bC\\'9bla\\par ");
        if (stanza % 17 == 0)
            rtf += QStringLiteral("\\'b6");
        rtf += stanza % 7 == 0 ? QStringLiteral("\\par\\par ") : QStringLiteral("\\par ");
    }
    rtf += QStringLiteral("\\par\\par }");
    auto s = std::make_shared<SbSong>();
    s->setTitle(QStringLiteral("Long"));
    s->setText(rtf);
    return s;
}

} // namespace

// A long song is not laid out ahead and held whole: the queue lays it out as it is
// taken and hands over each line, which ends up where the whole layout puts it,
// with stanzas kept whole or not. The songs around it come as before.
TEST(SongLayoutQueue, ALongSongIsHandedOverLineByLineAsItsWholeLayoutHasIt)
{
    std::vector<SongPtr> list = songs(2);
    list.insert(list.begin() + 1, longSong());
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        SbProject proj = project();
        bookpage::Pagination pagination = bookpage::paginationOf(proj);
        pagination.keepStanzas = keep;
        bookpage::setPagination(proj, pagination);
        FixedMetricsSurface measure;
        const SongLayout whole = LayoutSong(proj, *list[1], measure, false);
        ASSERT_TRUE(whole.ok());
        ASSERT_GT(whole.lastPage, 10);

        FixedMetricsSurface drawing;
        SongLayoutQueue queue(proj, list, false, ChordDisplay{}, 2, drawing,
                              [] { return std::make_unique<FixedMetricsSurface>(); });
        for (size_t i = 0; i < list.size(); ++i) {
            std::vector<LayoutLine> lines;
            const SongLayout taken =
                queue.take(i, [&](const SongLayout&, const LayoutLine& l) { lines.push_back(l); });
            EXPECT_TRUE(taken.ok());
            EXPECT_TRUE(taken.lines.empty());
            if (i == 1)
                expectSameLines(whole, whole.lines, taken, lines);
            else
                EXPECT_EQ(lines.size(), 1u);
        }
    }
}

// The layout reads a song's RTF straight into its text; the text, its fonts and
// its paragraphs are those a document filled from the same RTF gives.
TEST(SongLayoutQueue, ASongReadWithoutADocumentLaysOutAsFromItsDocument)
{
    const QString rtfs[] = {
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                       "\\fs24 plain \\b bold\\b0  \\i italic\\i0  \\ul under\\ulnone  "
                       "\\cf1\\'8bAm\\'9b\\cf0 red \\f1\\fs36 big times\\f0\\fs24 \\line "
                       "after a line break\\par"
                       "\\pard\\qc centred \\cf2 blue\\cf0\\par"
                       "\\fs48\\par\\fs24"
                       "\\pard\\qr\\li1440 right and indented\\par"
                       "\\pard\\li720\\b\\par\\b0 last words}"),
        QStringLiteral("{\\rtf1\\ansi\\fs28 one paragraph and its end\\par}"),
        QStringLiteral("{\\rtf1\\ansi\\fs28\\b}"),
    };
    const SbProject proj = project();
    for (const QString& rtf : rtfs) {
        SCOPED_TRACE(rtf.toStdString());
        SbSong s;
        s.setText(rtf);
        QTextDocument doc;
        QFont base(proj.DefaultSongFont.FontName);
        base.setPointSize(proj.DefaultSongFont.Size > 0 ? proj.DefaultSongFont.Size : 10);
        doc.setDefaultFont(base);
        QByteArray bytes;
        ASSERT_TRUE(s.EditTextStore().toBytes(bytes));
        ASSERT_TRUE(rtf::read(bytes, &doc));
        FixedMetricsSurface surface;
        const SongLayout fromDocument = LayoutSong(proj, s, doc, surface, false);
        const SongLayout direct = LayoutSong(proj, s, surface, false);
        expectSameLines(fromDocument, fromDocument.lines, direct, direct.lines);
        ASSERT_EQ(fromDocument.fonts.size(), direct.fonts.size());
        for (size_t f = 0; f < direct.fonts.size(); ++f)
            EXPECT_TRUE(fromDocument.fonts[f] == direct.fonts[f]);
    }
}
