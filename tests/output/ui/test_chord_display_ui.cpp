// The chord display as a user sets it: in the print dialog, reaching the printed
// sheets; and a song's own capo through Songs > Capo.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/OutputChordDisplay.h"
#include "output/ui/SongCapoCommand.h"
#include "output/ui/frmPrint.h"
#include "output/ui/frmPrintProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace outputuitest;

namespace {

QStringList textsOf(const FakeDocument& doc)
{
    QStringList texts;
    for (const auto& d : doc.drawn)
        if (d.kind == FixedMetricsSurface::Drawn::Text)
            texts.append(d.text);
    return texts;
}

} // namespace

TEST(ChordDisplayUi, PrintDialogChoicesReachThePrintedSheetsAndAreKept)
{
    saveOutputChordDisplay(ChordDisplay{});
    auto project = book();
    project->Song(QStringLiteral("Zion"))->setCapo(5); // replaced by the dialog's capo
    FakePrinters printers;
    PrintSession session;
    ScriptedInteraction ui;
    frmPrint d(*project, printers, session, ui);
    ASSERT_TRUE(d.prepare());
    d.show();
    auto* list = d.findChild<QListWidget*>(QStringLiteral("lstSongs"));
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(list->item(i)->text() == QLatin1String("Zion"));
    auto* capo = d.findChild<QComboBox*>(QStringLiteral("cmbCapo"));
    auto* both = d.findChild<QCheckBox*>(QStringLiteral("chkBoth"));
    ASSERT_TRUE(capo && both);
    capo->setCurrentIndex(capo->findData(2));
    both->setChecked(true);
    d.findChild<QSpinBox*>(QStringLiteral("spnTranspose"))->setValue(0);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.choices().display.capo, 2);
    EXPECT_EQ(loadOutputChordDisplay().capo, 2); // the preview and PDF export start from it

    frmPrintProgress progress(*project, d.choices(), printers, session, ui);
    EXPECT_TRUE(progress.runJob());
    ASSERT_FALSE(printers.documents.empty());
    // Zion has no layout marker: read in C, so G D under a capo at 2 are F and C shapes.
    const QStringList texts = textsOf(printers.documents.front());
    EXPECT_TRUE(texts.contains(QStringLiteral("Capo 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("F")));
    EXPECT_TRUE(texts.contains(QStringLiteral("C")));
    EXPECT_TRUE(texts.contains(QStringLiteral("G"))); // the sounding chord beside F
    saveOutputChordDisplay(ChordDisplay{});
}

TEST(ChordDisplayUi, SongsCapoAsksAgainUntilTheFretIsRightAndMarksTheBook)
{
    auto project = book();
    SbSong& song = *project->Song(QStringLiteral("Zion"));
    ScriptedInteraction ui;
    ui.inputs = {QStringLiteral("12"), QStringLiteral("3")};
    EXPECT_TRUE(songCapoCommand(*project, song, ui));
    EXPECT_EQ(song.Capo(), 3);
    EXPECT_TRUE(project->Changed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("The capo fret must be a whole number from 0 (no capo) to 11."));

    // Cancel, or the same fret again, changes nothing.
    project->Changed = false;
    ui.inputs = {std::nullopt};
    EXPECT_FALSE(songCapoCommand(*project, song, ui));
    ui.inputs = {QStringLiteral("3")};
    EXPECT_FALSE(songCapoCommand(*project, song, ui));
    EXPECT_FALSE(project->Changed);
    EXPECT_EQ(song.Capo(), 3);
}
