// The print job's checks, choices and document order, and the job run on a surface
// that records what each document drew.
#include "OutputFixtures.h"
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "output/PrintJob.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The plain text carries its chords in angle brackets, as in "<G>Zion". It is set in a
// QTextDocument first because the song keeps the text that rtf::songTextFromDocument makes of one.
// The index is narrowed to 16 bits, so it must stay within that range.
SongPtr makeSong(const QString& title, const QString& plain, int index)
{
    QTextDocument doc;
    doc.setPlainText(outputtest::song(plain));
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(rtf::songTextFromDocument(&doc));
    s->setSongIndex(int16_t(index));
    return s;
}

// Book order differs from title order on purpose.
SbProject book()
{
    // The lower-case "amazing" is deliberate: by plain character codes it would sort after "Zion",
    // so the expected order Abide, amazing, Zion holds only if case is ignored.
    SbProject p = outputtest::project();
    p.setTitle(QStringLiteral("Hymns"));
    p.AddNewSong(makeSong(QStringLiteral("Zion"), QStringLiteral("<G>Zion"), 1));
    p.AddNewSong(makeSong(QStringLiteral("amazing"), QStringLiteral("<C>Amazing grace"), 2));
    p.AddNewSong(makeSong(QStringLiteral("Abide"), QStringLiteral("<D>Abide with me"), 3));
    return p;
}

TEST(PrintCopies, WholeNumbersFromOneTo32767)
{
    // Blanks around a number are accepted; zero, a sign, a fraction, an exponent and anything past
    // 32767 give nullopt. The rows at 32767 and 32768 fix the upper limit exactly.
    const struct
    {
        const char* text;
        std::optional<int> copies;
    } rows[] = {{"1", 1},
                {" 3 ", 3},
                {"32767", 32767},
                {"0", std::nullopt},
                {"32768", std::nullopt},
                {"-1", std::nullopt},
                {"2.5", std::nullopt},
                {"abc", std::nullopt},
                {"", std::nullopt},
                {"1e3", std::nullopt}};
    for (const auto& r : rows)
        EXPECT_EQ(parseCopies(QString::fromLatin1(r.text)), r.copies) << r.text;
}

TEST(PrintDialogCheck, FirstFailureInTheDialogsOrder)
{
    // Only the titles are filled in, so the other rows lean on the defaults: song sheets chosen,
    // nothing else chosen, copies shown and valid.
    PrintDialogValues good;
    good.selectedTitles = {QStringLiteral("Zion")};
    struct Row
    {
        const char* name;
        // Each row spoils a good set of values, and the field returned tells which check spoke
        // first.
        std::function<void(PrintDialogValues&)> change;
        PrintField field;
        const char* message;
    };
    const Row rows[] = {
        {"fine", [](PrintDialogValues&) {}, PrintField::None, ""},
        {"copies before everything",
         [](PrintDialogValues& v) {
             // Two faults at once: the bad number must be reported, not the missing choice, which
             // proves the copies are checked first.
             v.copies = QStringLiteral("abc");
             v.songSheets = false;
         },
         PrintField::Copies, "Please enter the number of copies."},
        {"hidden copies are not checked",
         [](PrintDialogValues& v) { v.copies = QStringLiteral("abc"), v.copiesShown = false; },
         PrintField::None, ""},
        {"nothing chosen", [](PrintDialogValues& v) { v.songSheets = false; }, PrintField::Choices,
         "You have not selected anything to print."},
        {"overheads without songs",
         [](PrintDialogValues& v) {
             // Overheads are switched on so that the check for an empty choice passes and the
             // empty selection is what fails.
             v.songSheets = false, v.overheads = true;
             v.selectedTitles.clear();
         },
         PrintField::Songs, "You must select one or more songs to print."},
        {"index alone needs no songs",
         [](PrintDialogValues& v) {
             v.songSheets = false, v.index = true;
             v.selectedTitles.clear();
         },
         PrintField::None, ""},
    };
    for (const Row& r : rows) {
        // A fresh copy for each row keeps one row's change out of the next.
        PrintDialogValues v = good;
        r.change(v);
        const PrintCheck c = checkPrintDialog(v);
        EXPECT_EQ(c.field, r.field) << r.name;
        EXPECT_EQ(c.message, QString::fromLatin1(r.message)) << r.name;
    }
}

TEST(PrintChoicesAndOrder, SongsAlphabeticallySheetsThenOverheadsThenIndexThenContents)
{
    const SbProject p = book();
    EXPECT_EQ(sortedSongTitles(p), (QStringList{QStringLiteral("Abide"), QStringLiteral("amazing"),
                                                QStringLiteral("Zion")}));

    PrintDialogValues v;
    // Song sheets are on by default, so all four kinds are chosen: three sheets, three overheads,
    // the index and the contents make eight items.
    v.overheads = v.index = v.contents = true;
    v.selectedTitles = sortedSongTitles(p);
    const std::vector<PrintItem> items = printItems(printChoices(p, v));
    // The job names show order and kind together, since everything but a song sheet has its kind
    // in its name.
    QStringList names;
    for (const PrintItem& i : items)
        names.append(printJobName(p, i));
    EXPECT_EQ(names, (QStringList{
                         QStringLiteral("Abide"), QStringLiteral("amazing"), QStringLiteral("Zion"),
                         QStringLiteral("Abide (overhead)"), QStringLiteral("amazing (overhead)"),
                         QStringLiteral("Zion (overhead)"), QStringLiteral("Hymns - Index"),
                         QStringLiteral("Hymns - Table of Contents")}));

    // Only the index: whatever is selected in the list, no song is printed.
    PrintDialogValues indexOnly;
    indexOnly.songSheets = false;
    indexOnly.index = true;
    indexOnly.selectedTitles = {QStringLiteral("Zion")};
    const std::vector<PrintItem> one = printItems(printChoices(p, indexOnly));
    // Stops the test here on a wrong count, before the element is read.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].kind, PrintItem::Index);
}

// Collects what the surfaces of one run leave behind. The names come in when the factory is
// called, the drawings only when a surface is destroyed, so the documents are complete only after
// the run has let go of its surfaces.
struct RecordedJob
{
    QStringList names;
    std::vector<std::vector<FixedMetricsSurface::Drawn>> documents;
};

// Records each document's drawing when its surface goes away.
class RecordingSurface : public FixedMetricsSurface
{
public:
    // Only a reference is kept, so the job must outlive every surface made for it.
    explicit RecordingSurface(RecordedJob& job) : m_job(job) {}
    // The base class part still exists while this body runs, so its drawings can be copied here. A
    // surface on which nothing was drawn still adds an empty document.
    ~RecordingSurface() override { m_job.documents.push_back(drawn); }

private:
    RecordedJob& m_job;
};

TEST(PrintJobRun, OneDocumentPerSongWithProgressAndCancelBetweenSongs)
{
    const SbProject p = book();
    PrintDialogValues v;
    v.overheads = true;
    v.selectedTitles = sortedSongTitles(p);
    const std::vector<PrintItem> items = printItems(printChoices(p, v));

    RecordedJob job;
    // Ownership of the surface passes to the caller, and its release is what files the document.
    auto factory = [&](const QString& name) -> std::unique_ptr<DrawingSurface> {
        job.names.append(name);
        return std::make_unique<RecordingSurface>(job);
    };
    std::vector<PrintProgress> seen;
    QStringList failures;
    const auto failed = [&failures](const QString& message) { failures << message; };
    ASSERT_TRUE(runPrintJob(
        p, items, factory,
        [&](const PrintProgress& pr) {
            seen.push_back(pr);
            return true;
        },
        failed));
    ASSERT_EQ(job.documents.size(), 6u);
    ASSERT_EQ(seen.size(), 6u);
    // Ordinals count from one and start again with each kind: the second sheet is 2, and the
    // fourth item, the first overhead, is 1 of 3.
    EXPECT_EQ(seen[1].title, QStringLiteral("amazing"));
    EXPECT_EQ(seen[1].ordinal, 2);
    EXPECT_EQ(seen[3].kind, PrintItem::Overhead);
    EXPECT_EQ(seen[3].ordinal, 1);
    EXPECT_EQ(seen[3].stageCount, 3);
    // The whole text must match. "Abide with me" has no capital D, so a hit can only be the chord.
    auto hasText = [](const std::vector<FixedMetricsSurface::Drawn>& doc, const QString& t) {
        for (const auto& d : doc)
            if (d.kind == FixedMetricsSurface::Drawn::Text && d.text == t)
                return true;
        return false;
    };
    // Song sheets carry their chords, overheads none; every document is ended.
    EXPECT_TRUE(hasText(job.documents[0], QStringLiteral("D")));
    EXPECT_FALSE(hasText(job.documents[3], QStringLiteral("D")));
    for (const auto& doc : job.documents) {
        ASSERT_FALSE(doc.empty());
        EXPECT_EQ(doc.back().kind, FixedMetricsSurface::Drawn::EndDocument);
    }
    EXPECT_TRUE(failures.isEmpty());

    // Stopping before the second song: one document, and the run says it stopped.
    RecordedJob stopped;
    auto factory2 = [&](const QString&) -> std::unique_ptr<DrawingSurface> {
        return std::make_unique<RecordingSurface>(stopped);
    };
    // The first question gets 1 < 2 and goes on, the second 2 < 2 and stops. As any surface would
    // file a document, a count of one also shows that none was opened for the second song.
    int asked = 0;
    EXPECT_FALSE(runPrintJob(
        p, items, factory2, [&](const PrintProgress&) { return ++asked < 2; }, failed));
    EXPECT_EQ(stopped.documents.size(), 1u);
}

// One document for the whole job: with a book that keeps stanzas together the
// short song sheets share a page, one below the other, as in the book's PDF; the
// overheads keep a page each. Without it every song ends its own page.
TEST(PrintJobRun, OneDocumentSharesPagesWhenTheBookKeepsStanzas)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        SbProject p = book();
        bookpage::setPagination(p, {keep, false});
        PrintDialogValues v;
        v.overheads = true;
        v.selectedTitles = sortedSongTitles(p);
        const PrintChoices choices = printChoices(p, v);
        RecordedJob job;
        auto factory = [&](const QString&) -> std::unique_ptr<DrawingSurface> {
            return std::make_unique<RecordingSurface>(job);
        };
        // The document name is what joins the items into one document; the run above, without it,
        // made six. The empty progress and failure callbacks are allowed, and the job then runs to
        // its end.
        ASSERT_TRUE(runPrintJob(p, printItems(choices), factory, {}, {}, choices.documentName));
        ASSERT_EQ(job.documents.size(), 1u);
        // The titles ("1. Zion") by page, a page ending at each ended document.
        std::vector<std::vector<float>> titleTops(1);
        for (const auto& d : job.documents[0]) {
            if (d.kind == FixedMetricsSurface::Drawn::EndDocument)
                titleTops.emplace_back();
            else if (d.kind == FixedMetricsSurface::Drawn::Text && d.text.contains(". "))
                titleTops.back().push_back(d.y);
        }
        // Every ended document opens a new list, so the last one leaves an empty list that is no
        // page.
        titleTops.pop_back();
        // Three sheets on one page and three overheads make 4; with a page for each song it is 3 +
        // 3 = 6.
        ASSERT_EQ(titleTops.size(), keep ? 4u : 6u);
        const std::vector<float>& first = titleTops[0];
        ASSERT_EQ(first.size(), keep ? 3u : 1u);
        // The gap shows that the songs stand below each other and are not drawn on the same spot.
        // With a single title the loop does nothing.
        for (size_t i = 1; i < first.size(); ++i)
            EXPECT_GT(first[i], first[i - 1] + 1000);
        for (size_t i = 1; i < titleTops.size(); ++i)
            EXPECT_EQ(titleTops[i].size(), 1u);
    }
}

} // namespace
