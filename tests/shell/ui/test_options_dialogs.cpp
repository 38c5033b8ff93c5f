/*
 * Drives the options dialog and the tip dialog by clicking their named child widgets, then
 * compares three places: the widgets, the Settings record passed in, and the settings store.
 * SettingsSandbox stands in for the user's store and has to exist before anything loads or writes
 * settings. ScriptedInteraction supplies queued answers to file prompts and records the messages
 * shown. Both dialogs change the caller's record as well as the store, so the tests check the two
 * separately.
 */
#include "base/AppFolder.h"
#include "base/Settings.h"
#include "base/UserInteraction.h"
#include "model/SbProject.h"
#include "shell/Autosave.h"
#include "shell/Tips.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTip.h"
#include "support/SettingsSandbox.h"
#include "support/TestSupport.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using testsupport::child;

namespace {

// Opens the store anew for each call, so a check sees what was really written and not the record
// in memory.
Settings stored()
{
    return LoadSettings(*OpenSettingsStore(), QStringLiteral("default"));
}

// The Autosave flag keeps its default, which the tests below expect to be on.
Settings someSettings()
{
    Settings s;
    s.AutosaveDir = QStringLiteral("/songs/autosave");
    s.AutosaveFreq = 10;
    s.StartupShowTips = false;
    return s;
}

// The order of the members matters: the sandbox comes first so that the store is in place, and the
// dialog last because it is built from settings and ui and must go before them.
class Options : public ::testing::Test
{
protected:
    void click(const char* name) { child<QPushButton>(dialog, name)->click(); }
    QPushButton* apply() { return child<QPushButton>(dialog, "cmdApply"); }

    SettingsSandbox sandbox;
    ScriptedInteraction ui;
    Settings settings = someSettings();
    frmOptions dialog{settings, ui};
};

TEST(OptionsFolder, ShowsTheFolderTheCopiesGoTo)
{
    // A store from an earlier version names the program's folder, which is never used.
    SettingsSandbox sandbox;
    sandbox.writeIni("[Options]\nAutosaveDir=" + AppFolder().toUtf8() + "\n");
    Settings settings = LoadSettings();
    // With a frequency of 1 the very first tick makes a copy, which the outcome check below
    // requires.
    settings.AutosaveFreq = 1;
    ScriptedInteraction ui;
    // The dialog lives only inside the lambda. The text is copied out before it is destroyed, and
    // the copy is made with no dialog open.
    const QString shown = [&] {
        frmOptions dialog{settings, ui};
        return child<QLineEdit>(dialog, "txtSaveTo")->text();
    }();
    EXPECT_EQ(shown, DefaultAutosaveDir());

    QTemporaryDir dir;
    SbProject book;
    book.Path = dir.filePath(QStringLiteral("Book.sgb"));
    Autosave autosave;
    const Autosave::Report copy = autosave.tick(&book, settings);
    ASSERT_EQ(copy.outcome, Autosave::Outcome::Saved) << copy.message.toStdString();
    // The added slash makes this a test for the folder itself: a sibling whose name merely starts
    // the same way would not match.
    EXPECT_TRUE(copy.path.startsWith(shown + QLatin1Char('/')));
}

TEST_F(Options, ShowsTheRecordAndAppliesEdits)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(child<QCheckBox>(dialog, "chkAutoSave")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSaveTo")->text(), QStringLiteral("/songs/autosave"));
    EXPECT_EQ(child<QLineEdit>(dialog, "txtAutosaveFreq")->text(), QStringLiteral("10"));
    EXPECT_FALSE(child<QCheckBox>(dialog, "chkTips")->isChecked());
    EXPECT_FALSE(apply()->isEnabled());

    child<QCheckBox>(dialog, "chkTips")->click();
    EXPECT_TRUE(apply()->isEnabled());
    // The record holds whole minutes' worth of no fraction: 7.5 ends up as 8 in both the record
    // and the store.
    child<QLineEdit>(dialog, "txtAutosaveFreq")->setText(QStringLiteral("7.5"));
    click("cmdApply");
    EXPECT_FALSE(apply()->isEnabled());
    EXPECT_EQ(settings.AutosaveFreq, 8);
    EXPECT_TRUE(settings.StartupShowTips);
    EXPECT_EQ(stored().AutosaveFreq, 8);
    EXPECT_TRUE(stored().StartupShowTips);

    // Cancel keeps what Apply stored and drops the rest.
    child<QLineEdit>(dialog, "txtAutosaveFreq")->setText(QStringLiteral("abc"));
    // The text "abc" is still pending here, so a Cancel that read the box would disturb the 8
    // applied before.
    click("cmdCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings.AutosaveFreq, 8);
    EXPECT_EQ(stored().AutosaveFreq, 8);
}

TEST_F(Options, CancelWithoutApplyWritesNothingAndOkWritesAllSeven)
{
    child<QCheckBox>(dialog, "chkAutoSave")->click();
    click("cmdCancel");
    EXPECT_TRUE(settings.Autosave);
    // An empty store shows that neither building the dialog nor cancelling it writes anything.
    EXPECT_TRUE(sandbox.readIni().isEmpty());

    // A second dialog on the same record, with nothing edited in it: Ok has to write the full set
    // even without a change.
    frmOptions again(settings, ui);
    child<QPushButton>(again, "cmdOk")->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    const QByteArray ini = sandbox.readIni();
    // "Autosave=" carries its equals sign because the bare word would also match AutosaveDir and
    // AutosaveFreq.
    for (const char* key : {"HSCX", "VSCY", "Maximized", "Autosave=", "AutosaveDir", "AutosaveFreq",
                            "StartupShowTips"})
        EXPECT_TRUE(ini.contains(key)) << key;
}

TEST_F(Options, BrowseFillsTheFolderUnlessCancelled)
{
    // The answers are used in order, one for each press of Browse. The empty string is the
    // cancelled prompt, which must leave the first folder in place.
    ui.fileNames = {QStringLiteral("/chosen/folder"), QString()};
    click("cmdBrowse");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSaveTo")->text(), QStringLiteral("/chosen/folder"));
    EXPECT_TRUE(apply()->isEnabled());
    click("cmdBrowse");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSaveTo")->text(), QStringLiteral("/chosen/folder"));
}

TEST_F(Options, AutosaveFailureWarnsThenOpensOptions)
{
    // Answers the modal dialog by turning autosave off and pressing Ok.
    bool answered = false;
    // ReportAutosaveFailure does not return until its dialog is closed, so the answer has to come
    // from a timer that fires in the dialog's own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* options = qobject_cast<frmOptions*>(w);
            // The fixture's own dialog is a frmOptions too and has to be passed over.
            if (options && options != &dialog && options->isVisible()) {
                // Checked while the dialog is open: the warning is already recorded, so it came
                // first.
                ASSERT_EQ(ui.messages.size(), 1u);
                child<QCheckBox>(*options, "chkAutoSave")->click();
                child<QPushButton>(*options, "cmdOk")->click();
                answered = true;
            }
        }
    });
    answer.start(10);
    ReportAutosaveFailure(nullptr, QStringLiteral("no copy"), settings, ui);
    EXPECT_TRUE(answered);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("no copy"));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_FALSE(settings.Autosave);
    EXPECT_FALSE(stored().Autosave);
}

class Tip : public ::testing::Test
{
protected:
    QString shownText(frmTip& tip) { return child<QLabel>(tip, "lblTipText")->text(); }

    SettingsSandbox sandbox;
    Settings settings;
};

TEST_F(Tip, EachOpeningContinuesTheSequence)
{
    const QStringList& texts = tips::tipTexts();
    {
        frmTip tip(settings);
        EXPECT_EQ(tip.windowTitle(), QStringLiteral("Tip of the Day"));
        EXPECT_EQ(shownText(tip), texts.at(0));
        // The store holds the tip to show next, not the one on view: showing tip 0 leaves 1 there
        // at once, without waiting for the dialog to close.
        EXPECT_EQ(ReadCurrentTip(*OpenSettingsStore()), 1);
        child<QPushButton>(tip, "cmdNextTip")->click();
        EXPECT_EQ(shownText(tip), texts.at(1));
    }
    {
        // Tips 0 and 1 were shown by the dialog before, so a new one starts at 2.
        frmTip tip(settings);
        EXPECT_EQ(shownText(tip), texts.at(2));
    }
    // A stored 30 starts the sequence over: tip 0 is shown and 1 is left as the next.
    WriteCurrentTip(*OpenSettingsStore(), 30);
    frmTip tip(settings);
    EXPECT_EQ(shownText(tip), texts.at(0));
    EXPECT_EQ(ReadCurrentTip(*OpenSettingsStore()), 1);
}

TEST_F(Tip, CheckBoxWritesAtOnce)
{
    // The store wins over a stale record when the dialog opens.
    WriteStartupShowTips(*OpenSettingsStore(), true);
    settings.StartupShowTips = false;
    frmTip tip(settings);
    auto* check = child<QCheckBox>(tip, "chkLoadTipsAtStartup");
    EXPECT_TRUE(check->isChecked());
    // The click clears the box, and the checks below run with the dialog still open, so the write
    // cannot depend on closing it.
    check->click();
    EXPECT_FALSE(settings.StartupShowTips);
    EXPECT_FALSE(stored().StartupShowTips);
    EXPECT_TRUE(sandbox.readIni().contains("StartupShowTips=False"));
}

} // namespace
