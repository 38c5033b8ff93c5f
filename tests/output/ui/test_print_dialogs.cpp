// The print dialog and the printing window, driven as a user would, over a printer
// system that keeps the documents.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/ui/frmPrint.h"
#include "output/ui/frmPrintProgress.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace outputuitest;

using testsupport::child;

namespace {

// Three songs and three fake printers: Office, Hall, which is the default, and Vestry. The session
// is shared by the windows of a test and receives the printer and the copies chosen.
struct PrintDialogs : ::testing::Test
{
    std::unique_ptr<SbProject> project = book();
    FakePrinters printers;
    PrintSession session;
    ScriptedInteraction ui;

    // The dialog is shown without a modal loop, so the test can operate it line by line. It is
    // handed back even if prepare() refuses, but then it is not shown.
    std::unique_ptr<frmPrint> openDialog()
    {
        auto d = std::make_unique<frmPrint>(*project, printers, session, ui);
        if (d->prepare())
            d->show();
        return d;
    }
    static void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
    }
    // Sets each item on or off, so afterwards exactly the given titles are selected, whatever was
    // selected before. An empty list clears the selection, and a title that is not in the list is
    // passed over.
    static void selectSongs(QWidget* w, const QStringList& titles)
    {
        auto* list = child<QListWidget>(w, "lstSongs");
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(titles.contains(list->item(i)->text()));
    }
};

TEST_F(PrintDialogs, NoPrinterSaysSoAndPrintsNothing)
{
    printers.names.clear();
    // Built directly and not through openDialog, because SelectPrinter itself is tested here.
    frmPrint d(*project, printers, session, ui);
    EXPECT_FALSE(d.SelectPrinter()); // returns before any modal loop
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("No printers are installed."));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
}

TEST_F(PrintDialogs, PrintersInTheSystemsOrderWithTheDefaultSelectedAndSongsSorted)
{
    auto d = openDialog();
    auto* combo = child<QComboBox>(d.get(), "cmbPrinters");
    ASSERT_EQ(combo->count(), 3);
    // Office stands before Hall, so the names keep the system's order and are not sorted, while
    // the songs below are.
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Office"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Hall"));
    EXPECT_EQ(child<QLineEdit>(d.get(), "txtCopies")->text(), QStringLiteral("1"));
    auto* list = child<QListWidget>(d.get(), "lstSongs");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Abide With Me"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Zion"));

    // Song list enabled only while song sheets or overheads are chosen.
    child<QCheckBox>(d.get(), "chkSongs")->click();
    // The box is checked at the start, so the click clears it and neither song sheets nor
    // overheads are chosen.
    EXPECT_FALSE(list->isEnabled());
    child<QCheckBox>(d.get(), "chkOverhead")->click();
    EXPECT_TRUE(list->isEnabled());

    // A printer that takes no copies count hides the box and its label.
    printers.withoutCopies = {QStringLiteral("Vestry")};
    // Entry 2 is Vestry. withoutCopies has to be filled first, because the boxes are shown or
    // hidden when the printer changes.
    combo->setCurrentIndex(2);
    EXPECT_TRUE(child<QLineEdit>(d.get(), "txtCopies")->isHidden());
    EXPECT_TRUE(child<QLabel>(d.get(), "lblCopies")->isHidden());
    // The session takes over the printer as soon as it is chosen, before OK.
    EXPECT_EQ(session.printer, QStringLiteral("Vestry"));
}

TEST_F(PrintDialogs, OkRefusesBadValuesInOrderAndStaysOpen)
{
    auto d = openDialog();
    auto* copies = child<QLineEdit>(d.get(), "txtCopies");
    // Each row types the copies, sets the song sheets box and selects Zion or nothing. The first
    // three rows are valid but for the copies. The fourth prints nothing at all, so it gets the
    // general message; the fifth wants song sheets but names no song.
    const struct
    {
        const char* copies;
        bool songs;
        bool select;
        const char* message;
    } rows[] = {
        {"abc", true, true, "Please enter the number of copies."},
        {"0", true, true, "Please enter the number of copies."},
        {"40000", true, true, "Please enter the number of copies."},
        {"2", false, false, "You have not selected anything to print."},
        {"2", true, false, "You must select one or more songs to print."},
    };
    for (const auto& r : rows) {
        // Cleared in each round, so the message checked is the one from this OK.
        ui.messages.clear();
        copies->setText(QString::fromLatin1(r.copies));
        child<QCheckBox>(d.get(), "chkSongs")->setChecked(r.songs);
        selectSongs(d.get(), r.select ? QStringList{QStringLiteral("Zion")} : QStringList{});
        click(d.get(), "cmdOk");
        ASSERT_EQ(ui.messages.size(), 1u) << r.copies;
        EXPECT_EQ(ui.messages[0].text, QString::fromLatin1(r.message));
        EXPECT_TRUE(d->isVisible());
        // A dialog that has not been finished has the result Rejected, so this shows that OK did
        // not accept it, and the line above that it is still open.
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    // The copies message puts the focus back in the box.
    copies->setText(QStringLiteral("x"));
    click(d.get(), "cmdOk");
    WAIT_TRUE(copies->hasFocus());
}

TEST_F(PrintDialogs, ClosingByTheFrameCountsAsCancel)
{
    auto d = openDialog();
    // Closing the window ends the dialog as Cancel does, so no job may follow from it.
    d->close();
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_F(PrintDialogs, ThreeSongsWithOverheadsPrintSixDocumentsThenTheLists)
{
    auto d = openDialog();
    child<QLineEdit>(d.get(), "txtCopies")->setText(QStringLiteral("3"));
    // Separate jobs give one document for each song and kind: three sheets and three overheads.
    // With the two lists that makes eight.
    child<QCheckBox>(d.get(), "chkSeparate")->setChecked(true);
    child<QCheckBox>(d.get(), "chkOverhead")->setChecked(true);
    // The alphabetical list is printed as the Index and the numeric one as the Table of Contents,
    // in that order.
    child<QCheckBox>(d.get(), "chkAlphabetical")->setChecked(true);
    child<QCheckBox>(d.get(), "chkNumeric")->setChecked(true);
    // Named here in another order than they print: the documents follow the sorted list, not this
    // one.
    selectSongs(d.get(), {QStringLiteral("Zion"), QStringLiteral("Amazing Grace"),
                          QStringLiteral("Abide With Me")});
    click(d.get(), "cmdOk");
    // If OK was refused, the failure shows the message that kept the dialog open.
    ASSERT_EQ(d->result(), QDialog::Accepted)
        << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    EXPECT_EQ(session.printer, QStringLiteral("Hall"));
    EXPECT_EQ(session.copies, 3);

    // The dialog has closed but still exists, so its choices can be read here.
    frmPrintProgress progress(*project, d->choices(), printers, session, ui);
    QStringList labels;
    // Called as each document begins, so labels[n] is the window's text for document n: 0 to 2 are
    // song sheets, 3 to 5 overheads, 6 the Index and 7 the Table of Contents.
    printers.onNewDocument = [&] {
        labels.append(progress.findChild<QLabel*>(QStringLiteral("lblGeneral"))->text());
    };
    EXPECT_TRUE(progress.runJob());
    QStringList jobs;
    for (const FakeDocument& doc : printers.documents) {
        jobs.append(doc.jobName);
        EXPECT_EQ(doc.copies, 3);
        EXPECT_EQ(doc.printer, QStringLiteral("Hall"));
    }
    EXPECT_EQ(jobs, (QStringList{QStringLiteral("Abide With Me"), QStringLiteral("Amazing Grace"),
                                 QStringLiteral("Zion"), QStringLiteral("Abide With Me (overhead)"),
                                 QStringLiteral("Amazing Grace (overhead)"),
                                 QStringLiteral("Zion (overhead)"), QStringLiteral("Hymns - Index"),
                                 QStringLiteral("Hymns - Table of Contents")}));
    EXPECT_EQ(labels.first(), QStringLiteral("Cantorelle is printing songsheets..."));
    EXPECT_EQ(labels[3], QStringLiteral("Cantorelle is printing overheads..."));
    EXPECT_EQ(labels[6], QStringLiteral("Cantorelle is printing the Index..."));
    EXPECT_EQ(labels[7], QStringLiteral("Cantorelle is printing the Table of Contents..."));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintDialogs, CancelStopsBetweenSongsAndSaysSo)
{
    PrintChoices choices;
    // Song sheets are on by default, so naming the songs is enough to print them.
    choices.songs = project->Songs();
    frmPrintProgress progress(*project, choices, printers, session, ui);
    // The user presses Cancel while the first song is printing.
    printers.onNewDocument = [&] {
        // The hook runs before the document is stored, so an empty list marks the first one. The
        // click is queued and reaches the window when it next handles events, not inside the start
        // of the document.
        if (printers.documents.empty())
            QMetaObject::invokeMethod(progress.findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                                      "click", Qt::QueuedConnection);
    };
    EXPECT_FALSE(progress.runJob());
    EXPECT_TRUE(progress.wasCancelled());
    // The document already begun is kept; Cancel only prevents the next songs.
    EXPECT_EQ(printers.documents.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, printCancelledMessage());
}

TEST_F(PrintDialogs, TheProgressWindowRunsItsJobWhenShownAndCloses)
{
    PrintChoices choices;
    // With the song sheets off and only the index on, no songs need to be named.
    choices.songSheets = false;
    choices.index = true;
    frmPrintProgress progress(*project, choices, printers, session, ui);
    progress.show();
    // The window counts as visible after show() and starts the job itself, so the wait ends when
    // it has closed on its own.
    WAIT_TRUE(!progress.isVisible());
    ASSERT_EQ(printers.documents.size(), 1u);
    EXPECT_EQ(printers.documents[0].jobName, QStringLiteral("Hymns - Index"));
}

// Without separate jobs the selection is one print document in the same order, so
// that the printer's copies collate; Printer properties... runs the system's dialog
// on the printer chosen, and a printer chosen there becomes the one in use.
TEST_F(PrintDialogs, TheSelectionIsOneJobAndPrinterPropertiesChooseThePrinter)
{
    auto d = openDialog();
    EXPECT_FALSE(child<QCheckBox>(d.get(), "chkSeparate")->isChecked());
    // The printer that the system's dialog comes back with; no value means it was cancelled.
    printers.propertiesAnswer = QStringLiteral("Vestry");
    click(d.get(), "cmdProperties");
    // Asked once, and for the printer selected at that moment, the default one.
    EXPECT_EQ(printers.propertiesAsked, QStringList{"Hall"});
    EXPECT_EQ(child<QComboBox>(d.get(), "cmbPrinters")->currentText(), QStringLiteral("Vestry"));
    printers.propertiesAnswer.reset(); // cancelled: nothing changes
    click(d.get(), "cmdProperties");
    EXPECT_EQ(child<QComboBox>(d.get(), "cmbPrinters")->currentText(), QStringLiteral("Vestry"));

    child<QLineEdit>(d.get(), "txtCopies")->setText(QStringLiteral("30"));
    child<QCheckBox>(d.get(), "chkOverhead")->setChecked(true);
    child<QCheckBox>(d.get(), "chkAlphabetical")->setChecked(true);
    selectSongs(d.get(), {QStringLiteral("Zion"), QStringLiteral("Abide With Me")});
    click(d.get(), "cmdOk");
    ASSERT_EQ(d->result(), QDialog::Accepted);
    frmPrintProgress progress(*project, d->choices(), printers, session, ui);
    EXPECT_TRUE(progress.runJob());
    // Two song sheets, two overheads and the index make five parts, which all go into one document
    // named after the book and not after a song.
    ASSERT_EQ(printers.documents.size(), 1u);
    const FakeDocument& doc = printers.documents[0];
    EXPECT_EQ(doc.jobName, QStringLiteral("Hymns"));
    EXPECT_EQ(doc.printer, QStringLiteral("Vestry"));
    EXPECT_EQ(doc.copies, 30);
    EXPECT_TRUE(doc.wholeJob);
    QStringList titles;
    // Keeps only texts that end in a number's point and one of the two titles, so the list shows
    // the order in which the songs were drawn.
    for (const auto& drawn : doc.drawn)
        if (drawn.kind == FixedMetricsSurface::Drawn::Text &&
            (drawn.text.endsWith(QLatin1String(". Zion")) ||
             drawn.text.endsWith(QLatin1String(". Abide With Me"))))
            titles << drawn.text;
    // Song sheets, then overheads, alphabetically; the index comes last in the same job.
    EXPECT_EQ(titles, (QStringList{"3. Abide With Me", "1. Zion", "3. Abide With Me", "1. Zion"}));
}

// Booklet chosen in the dialog: the job goes to the printer on the sheet twice the
// page (Letter pages on Tabloid, landscape), the three songs on two sheet sides in
// booklet order; the choice is the dialog's next time.
TEST_F(PrintDialogs, ABookletPrintsTwoPagesASideInBookletOrderAndIsRemembered)
{
    auto d = openDialog();
    auto* layout = child<QComboBox>(d.get(), "cmbLayout");
    // The first layout needs no other paper, so the line about the sheet stays empty.
    EXPECT_EQ(layout->currentIndex(), 0);
    EXPECT_TRUE(child<QLabel>(d.get(), "lblSheet")->text().isEmpty());
    // Found by its value, so the test does not depend on where the entry stands in the list.
    layout->setCurrentIndex(layout->findData(int(imposition::Layout::Booklet)));
    EXPECT_EQ(child<QLabel>(d.get(), "lblSheet")->text(),
              QStringLiteral("Two Letter pages on each side of Tabloid paper"))
        << child<QLabel>(d.get(), "lblSheet")->text().toStdString();
    selectSongs(d.get(), {QStringLiteral("Zion"), QStringLiteral("Amazing Grace"),
                          QStringLiteral("Abide With Me")});
    click(d.get(), "cmdOk");
    ASSERT_EQ(d->result(), QDialog::Accepted);
    frmPrintProgress progress(*project, d->choices(), printers, session, ui);
    EXPECT_TRUE(progress.runJob());
    ASSERT_EQ(printers.documents.size(), 1u);
    ASSERT_EQ(printers.papers.size(), 1u);
    EXPECT_TRUE(printers.documents[0].booklet);
    EXPECT_TRUE(printers.papers[0].landscape);
    // The measures are those of the upright sheet in twips: 11 inches are 15840 and 17 inches
    // 24480. Only the landscape flag says that it is turned.
    EXPECT_EQ(printers.papers[0].width, 11 * 1440);
    EXPECT_EQ(printers.papers[0].height, 17 * 1440);
    // Sides [_ | Abide], [Amazing | Zion]: each title with the half it stands in.
    QStringList sides{QString()};
    // One text for each side of the sheet, starting with the first; each NewPage opens the next.
    // The turned sheet is 24480 twips wide, so a title drawn at x below 12240 is in the left half.
    for (const auto& drawn : printers.documents[0].drawn) {
        if (drawn.kind == FixedMetricsSurface::Drawn::NewPage)
            sides.append(QString());
        else if (drawn.kind == FixedMetricsSurface::Drawn::Text &&
                 drawn.text.contains(QLatin1String(". ")))
            sides.last() +=
                (drawn.x < 17 * 1440 / 2 ? QStringLiteral("L:") : QStringLiteral("R:")) +
                drawn.text + QLatin1Char(' ');
    }
    // Three one-page songs fill a booklet of four pages. The outer side holds pages 4 and 1, so
    // its left half is empty, and the inner side holds pages 2 and 3.
    EXPECT_EQ(sides, (QStringList{"R:3. Abide With Me ", "L:2. Amazing Grace R:1. Zion "}));

    // A new dialog on the same session must open with the layout chosen last.
    auto again = openDialog();
    EXPECT_EQ(child<QComboBox>(again.get(), "cmbLayout")->currentData().toInt(),
              int(imposition::Layout::Booklet));
}

// A set list prints as one document in its order, each entry with its own chords;
// the dialog lists the entries and offers no contents or index.
TEST_F(PrintDialogs, ASetListPrintsAsOneDocumentInItsOrder)
{
    // Each entry has a song, the semitones to move it up and a capo fret. A fret of 0 means no
    // capo, and SongCapo leaves the song's own setting. Zion stands in the list twice with
    // different values.
    const SetList list{QStringLiteral("Evensong"),
                       {{project->Song(QStringLiteral("Zion")), 2, 0},
                        {project->Song(QStringLiteral("Abide With Me")), 0, 2},
                        {project->Song(QStringLiteral("Zion")), 0, SetListEntry::SongCapo}},
                       {}};
    QStringList shown;
    // The command passes each of its windows to this function, first the print dialog and then the
    // progress window, and goes on with the result returned.
    runSetListPrintCommand(nullptr, *project, list, printers, session, ui, [&](QDialog& d) {
        if (auto* dialog = qobject_cast<frmPrint*>(&d)) {
            auto* songs = child<QListWidget>(dialog, "lstSongs");
            for (int i = 0; i < songs->count(); ++i)
                shown << songs->item(i)->text();
            // The set list fixes which songs print and in what order, so its entries are shown but
            // cannot be selected.
            EXPECT_FALSE(songs->isEnabled());
            EXPECT_FALSE(child<QCheckBox>(dialog, "chkNumeric")->isEnabled());
            EXPECT_FALSE(child<QCheckBox>(dialog, "chkAlphabetical")->isEnabled());
            child<QLineEdit>(dialog, "txtCopies")->setText(QStringLiteral("2"));
            click(dialog, "cmdOk");
        } else if (auto* progress = qobject_cast<frmPrintProgress*>(&d)) {
            // A progress window starts its job when it is shown. This one is not shown, so the job
            // is run by hand before the window is closed.
            EXPECT_TRUE(progress->runJob());
            progress->accept();
        }
        return d.result();
    });
    // The dialog numbers the entries by their place in the set, and names only what differs from
    // the song as written.
    EXPECT_EQ(shown,
              (QStringList{"1. Zion (+2, no capo)", "2. Abide With Me (capo 2)", "3. Zion"}));
    ASSERT_EQ(printers.documents.size(), 1u);
    const FakeDocument& doc = printers.documents[0];
    EXPECT_EQ(doc.jobName, QStringLiteral("Evensong"));
    EXPECT_TRUE(doc.wholeJob);
    EXPECT_EQ(doc.copies, 2);
    // The titles in the set's order, each with its own chords first: Zion's G and D
    // up two, Abide With Me's D and A fingered under a capo at 2, then Zion as written.
    static const QRegularExpression chord(QStringLiteral("^[A-G][#b]?$"));
    // A chord here is one letter from A to G with an optional sharp or flat, so words and longer
    // chord names are left out.
    QStringList titles;
    QList<QStringList> chords;
    for (const auto& d : doc.drawn) {
        if (d.kind != FixedMetricsSurface::Drawn::Text)
            continue;
        if (d.text.endsWith(QLatin1String(". Zion")) ||
            d.text.endsWith(QLatin1String(". Abide With Me"))) {
            titles << d.text;
            // Each title opens a new list, and the chords after it go into the last one. Chords
            // found before any title are skipped, because last() needs a list to exist.
            chords.append(QStringList());
        } else if (!chords.isEmpty() && chord.match(d.text).hasMatch()) {
            chords.last() << d.text;
        }
    }
    // The sheets carry the songs' numbers in the book, so Zion is 1 both times and Abide With Me
    // is 3.
    EXPECT_EQ(titles, (QStringList{"1. Zion", "3. Abide With Me", "1. Zion"}));
    ASSERT_EQ(chords.size(), 3);
    // Two semitones up, G becomes A and D becomes E. Only the first two chords of each song are
    // compared.
    EXPECT_EQ(chords[0].mid(0, 2), (QStringList{"A", "E"}));
    // A capo at 2 raises the sound by two semitones, so the chords are written two lower: D as C
    // and A as G.
    EXPECT_EQ(chords[1].mid(0, 2), (QStringList{"C", "G"}));
    EXPECT_EQ(chords[2].mid(0, 2), (QStringList{"G", "D"}));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
