#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class QSettings;

// The user settings that survive between runs, held in one record. Windows
// update the record in memory; only SaveSettings (at exit and when the Options
// dialog applies) writes it to the store, all seven values at a time.
struct Settings
{
    float HSCX = 2880.0f;   // left edge of the project pane's splitter, twips
    float VSCY = 3420.0f;   // splitter between project tree and chord grid, twips
    bool Maximized = false; // song windows open maximized
    bool Autosave = true;
    QString AutosaveDir;      // filled with DefaultAutosaveDir() by LoadSettings
    int16_t AutosaveFreq = 5; // minutes between autosaves
    bool StartupShowTips = true;
};

// The per-user store: INI format, organisation "Zelvo Software", application
// "Cantorelle". Tests redirect it with QSettings::setPath(IniFormat, UserScope, dir).
std::unique_ptr<QSettings> OpenSettingsStore();

// Where autosave copies go when the store names no folder: "Autosave" in the
// user's data folder (QStandardPaths::AppDataLocation), made by the first copy.
QString DefaultAutosaveDir();

// Reads the seven values of "Layout" and "Options". An absent value, or one
// that does not read as its type, takes its default; so does an autosave folder
// in the program's own folder.
Settings LoadSettings(QSettings& store, const QString& defaultAutosaveDir);
Settings LoadSettings();
// Writes the seven values, in table order; booleans as "True"/"False".
void SaveSettings(const Settings& settings, QSettings& store);
void SaveSettings(const Settings& settings);

// The tip dialog keeps these two itself, outside the record.
int ReadCurrentTip(QSettings& store);
bool ReadStartupShowTips(QSettings& store);
void WriteCurrentTip(QSettings& store, int tip);
void WriteStartupShowTips(QSettings& store, bool show);

// Text forms used in the store.
QString BoolText(bool value);
