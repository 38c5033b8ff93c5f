/*
 * Moves the user's settings between a Settings record and an INI store in which each value is
 * text. Loading starts from a record of defaults and replaces a value only when the stored text
 * reads properly, so a damaged entry costs just that one setting. Saving writes the whole record
 * and syncs. The tip functions go straight to the store without a record, yet StartupShowTips is
 * the same key in both paths.
 */
#include "Settings.h"

#include "AppFolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

const QString kLayout = QStringLiteral("Layout/");
const QString kOptions = QStringLiteral("Options/");

// Every value is stored as text; anything else (a list, an odd type written by
// hand) is treated as unreadable.
bool readText(const QSettings& store, const QString& key, QString& text)
{
    // An absent key gives an invalid QVariant. In an INI file an unquoted comma makes a value a
    // string list, which the type check turns away.
    const QVariant v = store.value(key);
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return false;
    text = v.toString();
    return true;
}

float readFloat(const QSettings& store, const QString& key, float fallback)
{
    QString text;
    if (!readText(store, key, text))
        return fallback;
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // toFloat also accepts "inf" and "nan", which would be useless as a splitter position.
    return ok && std::isfinite(value) ? value : fallback;
}

bool readBool(const QSettings& store, const QString& key, bool fallback)
{
    QString text;
    if (!readText(store, key, text))
        return fallback;
    text = text.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Other texts, such as "1" or "yes", count as unreadable and not as false.
    return fallback;
}

int readInt(const QSettings& store, const QString& key, int fallback, int low, int high)
{
    QString text;
    if (!readText(store, key, text))
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A number out of range is not clamped: an AutosaveFreq of 40000 gives the fallback, not
    // 32767.
    return ok && value >= low && value <= high ? value : fallback;
}

QString numberText(float value)
{
    // Nine significant digits are enough for any float to read back as exactly the same value.
    return QString::number(double(value), 'g', 9);
}

} // namespace

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::unique_ptr<QSettings> OpenSettingsStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Zelvo Software"),
                                       QStringLiteral("Cantorelle"));
}

QString DefaultAutosaveDir()
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(own.isEmpty() ? QDir::homePath() : own).filePath(QStringLiteral("Autosave"));
}

Settings LoadSettings(QSettings& store, const QString& defaultAutosaveDir)
{
    // The fresh record holds the defaults, so each member is passed as its own fallback below.
    Settings s;
    s.HSCX = readFloat(store, kLayout + QLatin1String("HSCX"), s.HSCX);
    s.VSCY = readFloat(store, kLayout + QLatin1String("VSCY"), s.VSCY);
    s.Maximized = readBool(store, kLayout + QLatin1String("Maximized"), s.Maximized);
    s.Autosave = readBool(store, kOptions + QLatin1String("Autosave"), s.Autosave);
    // An explicitly stored empty folder stays empty; only an absent one defaults.
    // Earlier versions stored the program's folder, which is never written (it is
    // shared by every user): that one reads as the default too.
    if (!readText(store, kOptions + QLatin1String("AutosaveDir"), s.AutosaveDir) ||
        IsInAppFolder(s.AutosaveDir))
        s.AutosaveDir = defaultAutosaveDir;
    // The limits are those of int16_t, so the cast cannot change the value.
    s.AutosaveFreq =
        int16_t(readInt(store, kOptions + QLatin1String("AutosaveFreq"), s.AutosaveFreq,
                        std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    s.StartupShowTips =
        readBool(store, kOptions + QLatin1String("StartupShowTips"), s.StartupShowTips);
    return s;
}

Settings LoadSettings()
{
    // The temporary store lives until the full expression ends, so it outlasts the call that reads
    // from it.
    return LoadSettings(*OpenSettingsStore(), DefaultAutosaveDir());
}

void SaveSettings(const Settings& s, QSettings& store)
{
    store.setValue(kLayout + QLatin1String("HSCX"), numberText(s.HSCX));
    store.setValue(kLayout + QLatin1String("VSCY"), numberText(s.VSCY));
    store.setValue(kLayout + QLatin1String("Maximized"), BoolText(s.Maximized));
    store.setValue(kOptions + QLatin1String("Autosave"), BoolText(s.Autosave));
    store.setValue(kOptions + QLatin1String("AutosaveDir"), s.AutosaveDir);
    store.setValue(kOptions + QLatin1String("AutosaveFreq"), QString::number(s.AutosaveFreq));
    store.setValue(kOptions + QLatin1String("StartupShowTips"), BoolText(s.StartupShowTips));
    // Writes the changes to the file now instead of leaving that to the event loop or the store's
    // destructor.
    store.sync();
}

void SaveSettings(const Settings& settings)
{
    SaveSettings(settings, *OpenSettingsStore());
}

int ReadCurrentTip(QSettings& store)
{
    // The whole int range is allowed, so only an absent or non-integer text gives 100. Whether a
    // tip of that number exists is for the caller to check.
    return readInt(store, kOptions + QLatin1String("CurrentTip"), 100,
                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void WriteCurrentTip(QSettings& store, int tip)
{
    store.setValue(kOptions + QLatin1String("CurrentTip"), QString::number(tip));
    store.sync();
}

bool ReadStartupShowTips(QSettings& store)
{
    // Takes the default from a fresh record, so it stays in step with LoadSettings.
    return readBool(store, kOptions + QLatin1String("StartupShowTips"), Settings().StartupShowTips);
}

void WriteStartupShowTips(QSettings& store, bool show)
{
    // SaveSettings writes this key too: a record loaded earlier and saved later replaces the value
    // set here, unless its StartupShowTips was updated as well.
    store.setValue(kOptions + QLatin1String("StartupShowTips"), BoolText(show));
    store.sync();
}
