#pragma once
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"

#include <QMdiSubWindow>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class MarkerEditing;
class SongTextEdit;
class SongWindowHost;

// One open song: its copyright line over a rich-text editor. The song's working
// copy follows the editor (printing, preview and autosave read it): the window is
// the copy's source, so a change only marks the copy stale and the editor's RTF is
// made when someone reads it, not on every key press. The committed text changes
// only when the user keeps the changes on closing, or when the project is saved.
class frmSong : public QMdiSubWindow
{
    Q_OBJECT
public:
    frmSong(SongWindowHost& host, SongPtr song, int32_t childId, QWidget* parent = nullptr);
    ~frmSong() override;

    SongPtr Song;
    int32_t ChildID = 0;
    // Changed since the window was loaded, reset or committed.
    bool fChanged = false;
    // The first activation has finished.
    bool fLoaded = false;

    QTextEdit* rtfText() const;
    QLineEdit* copyrightBox() const { return txtCopyright; }
    SongTextEdit* songEditor() const { return rtfSong; }
    // The marker-safe editing rules and the undo list of the editor.
    MarkerEditing& rules() const { return *m_rules; }

    // The window's text as the song keeps it.
    QString editorRtf() const;

    // Reloads the copyright box and the editor from the song's committed text.
    void Reset();
    // Commits the working copy into the song (Save and the save prompt do this).
    void Commit();
    // Closes without asking, dropping uncommitted changes.
    void closeWithoutQuestion();
    // Sets the caption from the song's title again (after a rename).
    void refreshCaption();

    // Hides the editor's repeated reformatting behind a plain panel.
    void ShowCover();
    void HideCover();

    // Clipboard commands of the Edit menu.
    void Cut();
    void Copy();
    void Paste();
    void SelectAll();

    // Called by the frame when this window becomes the active one.
    void Activate();
    // The key in force at the caret and the chord the caret stands in.
    chorddisplay::CaretChord caretChord() const;

Q_SIGNALS:
    // The editor's context menu asks for it; the frame shows its PopupEdit menu.
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void load();
    void showSong();
    void applyBaseFont();
    void editorChanged();
    void showChordDegree();
    // Sets fChanged, telling the frame on the first change.
    void markChanged();
    void copyrightChanged();
    // Makes this window the source of Song's working text, and stops being one.
    // justShown: the editor has just been filled from Song's committed text.
    void attachSource(bool justShown = false);
    void detachSource();

    SongWindowHost& m_host;
    QWidget* m_content = nullptr;
    QLabel* lblCopyright = nullptr;
    QLineEdit* txtCopyright = nullptr;
    SongTextEdit* rtfSong = nullptr;
    MarkerEditing* m_rules = nullptr;
    QString m_chordDegree; // the chord under the caret as last told
    QFrame* fraCover = nullptr;
    bool m_loading = false;
    // The song whose working text this window supplies; Song may be replaced
    // from outside (a relink), and the old song must not keep calling back.
    SongPtr m_sourceSong;
};
