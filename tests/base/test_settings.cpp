/*
 * Checks how settings are read from and written to a store that a SettingsSandbox sets up for each
 * test. A test either puts raw INI text in the sandbox and loads it, or saves through the settings
 * functions and then looks at the text or loads it back. The sandbox is constructed before a store
 * is opened, and load() opens a new store at every call, so nothing read depends on a store object
 * kept from an earlier step.
 */
#include "base/AppFolder.h"
#include "base/Settings.h"
#include "support/SettingsSandbox.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

const QString kDefaultDir = QStringLiteral("/default/autosave");

Settings load()
{
    return LoadSettings(*OpenSettingsStore(), kDefaultDir);
}

void expectDefaults(const Settings& s, const QString& autosaveDir)
{
    EXPECT_FLOAT_EQ(s.HSCX, 2880.0f);
    EXPECT_FLOAT_EQ(s.VSCY, 3420.0f);
    EXPECT_FALSE(s.Maximized);
    EXPECT_TRUE(s.Autosave);
    EXPECT_EQ(s.AutosaveDir, autosaveDir);
    EXPECT_EQ(s.AutosaveFreq, 5);
    EXPECT_TRUE(s.StartupShowTips);
}

} // namespace

TEST(Settings, EmptyStoreGivesDefaults)
{
    SettingsSandbox sandbox;
    expectDefaults(load(), kDefaultDir);
}

TEST(Settings, ValuesThatDoNotReadAsTheirTypeFallBack)
{
    SettingsSandbox sandbox;
    // Each entry is present but must end as its default. "yes" does not count as true for
    // Maximized, and 70000, though a whole number, is refused and gives 5.
    sandbox.writeIni("[Layout]\n"
                     "HSCX=wide\n"
                     "VSCY=\n"
                     "Maximized=yes\n"
                     "[Options]\n"
                     "Autosave=1\n"
                     "AutosaveFreq=70000\n"
                     "StartupShowTips=maybe\n");
    expectDefaults(load(), kDefaultDir);
}

TEST(Settings, OtherBadNumbersFallBack)
{
    SettingsSandbox sandbox;
    // A numeric prefix is not enough: "12abc" must give 3420, not 12. "nan" is refused too,
    // although common float parsers accept it.
    sandbox.writeIni("[Layout]\nHSCX=nan\nVSCY=12abc\n[Options]\nAutosaveFreq=5.5\n");
    const Settings s = load();
    EXPECT_FLOAT_EQ(s.HSCX, 2880.0f);
    EXPECT_FLOAT_EQ(s.VSCY, 3420.0f);
    EXPECT_EQ(s.AutosaveFreq, 5);
}

TEST(Settings, StoredValuesAreRead)
{
    SettingsSandbox sandbox;
    // Every value differs from its default, so an ignored key would show. A negative AutosaveFreq
    // is kept as stored.
    sandbox.writeIni("[Layout]\nHSCX=1500.5\nVSCY=2000\nMaximized=True\n"
                     "[Options]\nAutosave=False\nAutosaveDir=/home/me/backups\n"
                     "AutosaveFreq=-3\nStartupShowTips=false\n");
    const Settings s = load();
    EXPECT_FLOAT_EQ(s.HSCX, 1500.5f);
    EXPECT_FLOAT_EQ(s.VSCY, 2000.0f);
    EXPECT_TRUE(s.Maximized);
    EXPECT_FALSE(s.Autosave);
    EXPECT_EQ(s.AutosaveDir, QStringLiteral("/home/me/backups"));
    EXPECT_EQ(s.AutosaveFreq, -3);
    EXPECT_FALSE(s.StartupShowTips);
}

TEST(Settings, StoredEmptyAutosaveDirStaysEmpty)
{
    SettingsSandbox sandbox;
    // For this text setting an empty value is a real value: only a missing key gets the default
    // folder, unlike the empty VSCY above.
    sandbox.writeIni("[Options]\nAutosaveDir=\n");
    EXPECT_EQ(load().AutosaveDir, QString());

    // And an empty folder written by the program itself reads back empty too.
    Settings s;
    s.AutosaveDir = QString();
    SaveSettings(s, *OpenSettingsStore());
    EXPECT_EQ(load().AutosaveDir, QString());
}

TEST(Settings, SaveWritesTextThatLoadReadsBack)
{
    SettingsSandbox sandbox;
    Settings s;
    // The fraction .25 is exact in binary, so the text expected in the file needs no rounding.
    s.HSCX = 3100.25f;
    s.VSCY = 99.0f;
    s.Maximized = true;
    s.Autosave = false;
    s.AutosaveDir = QStringLiteral("/tmp/with space, and comma");
    s.AutosaveFreq = 12;
    s.StartupShowTips = false;
    SaveSettings(s);

    const QByteArray ini = sandbox.readIni();
    // The text itself is checked, not only the round trip, which would also pass if both
    // directions changed their format together.
    EXPECT_TRUE(ini.contains("Maximized=True")) << ini.constData();
    EXPECT_TRUE(ini.contains("Autosave=False")) << ini.constData();
    EXPECT_TRUE(ini.contains("HSCX=3100.25")) << ini.constData();
    EXPECT_TRUE(ini.contains("AutosaveFreq=12")) << ini.constData();

    const Settings back = load();
    EXPECT_FLOAT_EQ(back.HSCX, s.HSCX);
    EXPECT_FLOAT_EQ(back.VSCY, s.VSCY);
    EXPECT_EQ(back.Maximized, s.Maximized);
    EXPECT_EQ(back.Autosave, s.Autosave);
    EXPECT_EQ(back.AutosaveDir, s.AutosaveDir);
    EXPECT_EQ(back.AutosaveFreq, s.AutosaveFreq);
    EXPECT_EQ(back.StartupShowTips, s.StartupShowTips);
}

TEST(Settings, CurrentTipDefaultsTo100AndIsKeptApart)
{
    SettingsSandbox sandbox;
    EXPECT_EQ(ReadCurrentTip(*OpenSettingsStore()), 100);
    // Each call gets a newly opened store, so 107 has to survive from one to the next, and writing
    // the other tip setting must not disturb it.
    WriteCurrentTip(*OpenSettingsStore(), 107);
    WriteStartupShowTips(*OpenSettingsStore(), false);
    EXPECT_EQ(ReadCurrentTip(*OpenSettingsStore()), 107);
    EXPECT_FALSE(load().StartupShowTips);
}

TEST(Settings, DefaultAutosaveDirIsInTheUsersDataAndNeverTheProgramsFolder)
{
    SettingsSandbox sandbox;
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/Autosave");
    EXPECT_EQ(DefaultAutosaveDir(), expected);
    EXPECT_EQ(LoadSettings().AutosaveDir, expected);
    // Earlier versions stored the program's folder (shared by every user).
    sandbox.writeIni("[Options]\nAutosaveDir=" + AppFolder().toUtf8() + "\n");
    EXPECT_EQ(LoadSettings().AutosaveDir, expected);
    // A folder below the program's own is replaced by the default as well, so testing for an equal
    // path would not be enough.
    sandbox.writeIni("[Options]\nAutosaveDir=" + AppFolder().toUtf8() + "/sub\n");
    EXPECT_EQ(LoadSettings().AutosaveDir, expected);
}
