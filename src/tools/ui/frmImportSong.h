#pragma once
#include "model/SbSong.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class SbProject;
class UserInteraction;

// Tools > Import song from word processor: chord sheets pasted from the clipboard
// (a chord line over each lyric line) turned into a new song. Tab 0 holds the
// pasted text, tab 1 the converted song; Ok adds the song to the project.
class frmImportSong : public QDialog
{
    Q_OBJECT
public:
    frmImportSong(SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    // The song Ok added (already in the project, which is marked changed); the
    // caller adds its tree node and opens its window.
    SongPtr importedSong() const { return m_song; }
    bool fImported() const { return m_song != nullptr; }

    // Starts from a chord sheet read from a file: its text and a title for it.
    void setSource(const QString& title, const QString& text);
    void pastePlainText();
    void pasteRichText();
    void updateColors();
    void convert();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayReplaceSource();
    void ok();
    void showTitleProblem(const QString& message);

    SbProject& m_project;
    UserInteraction& m_ui;
    SongPtr m_song;
    bool m_converting = false;
    bool m_coloring = false;
    QTabWidget* tabMain;
    QLineEdit* txtTitle;
    QPushButton* cmdPastePlain;
    QPushButton* cmdPasteRich;
    QTextEdit* rtfSource;
    QTextEdit* rtfConverted;
    QPushButton* cmdHelp;
    QPushButton* cmdUpdateColors;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
