#pragma once
#include "tools/FontAdjustChoices.h"
#include "tools/FontAdjustRun.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextDocument;
class UserInteraction;

// What the main window hands the Adjust fonts dialog.
struct AdjustFontsSetup
{
    QStringList fontNames; // the entries of the main window's font name box
    QStringList sizes;     // and of its size box
    // The active song window: its song and its editor's selection (none: null).
    SongPtr activeSong;
    const QTextDocument* activeDocument = nullptr;
    int selectionStart = 0;
    int selectionEnd = 0;
    fontadjust::OpenDocumentLookup openDocument;
};

// Tools > Adjust fonts: the question first. When the project or a song window has
// unsaved changes, offers to save (the change cannot be undone); false when the
// user cancels or the save fails.
bool confirmAdjustFonts(bool unsaved, UserInteraction& ui, const std::function<bool()>& save);

// "Adjust fonts": six search criteria on the left, six changes on the right, each a
// check box enabling its value control. Change all songs / Change this song check
// the choices and run the progress window; the dialog stays open for more.
class frmAdjustFonts : public QDialog
{
    Q_OBJECT
public:
    frmAdjustFonts(SbProject& project, AdjustFontsSetup setup, UserInteraction& ui,
                   QWidget* parent = nullptr);

    fontadjust::Choices values() const;
    void setValues(const fontadjust::Choices& choices);

    // The outcome of the last run, for tests and the caller.
    const fontadjust::RunResult& lastRun() const { return m_lastRun; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row
    {
        QCheckBox* check;
        QWidget* value;
    };
    void buildColumn(int column, const char* prefix, const QStringList& captions);
    void presetFromSelection();
    void updateEnabling();
    void openPalette(QLabel* swatch, bool byKeyboard);
    void setSwatch(QLabel* swatch, uint32_t color);
    int sideOf(const QObject* swatch) const;
    void change(bool allSongs);
    QWidget* fieldWidget(fontadjust::Field field) const;

    SbProject& m_project;
    AdjustFontsSetup m_setup;
    UserInteraction& m_ui;
    fontadjust::RunResult m_lastRun;
    Row m_rows[2][6] = {};
    uint32_t m_colors[2] = {0, 0};
    QPushButton* cmdChangeAll;
    QPushButton* cmdChangeOne;
    QPushButton* cmdClose;
    QPushButton* cmdHelp;
};
