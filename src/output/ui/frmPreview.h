#pragma once
#include "base/ui/DialogRunner.h"
#include "model/SbSong.h"
#include "output/BookPdf.h"
#include "output/PreviewGeometry.h"
#include "output/PrintJob.h"
#include "output/SongLayout.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class ChordDisplayControls;
class QComboBox;
class QLabel;
class QScrollBar;
class QToolBar;
class PainterSurface;
class SbProject;
class UserInteraction;

// The print preview: one song's pages one below the other, white on the workspace
// colour, at a chosen scale, with or without chords. The pages are laid out and
// drawn on the window itself, so the preview measures with the screen's fonts as
// the printer measures with its own. Scrolling, resizing and rescaling draw again
// from the existing layout; a new song, Refresh, Overhead and showing the window
// lay the song out anew.
class frmPreview : public QWidget
{
    Q_OBJECT
public:
    // project gives the open project each time it is needed: the preview outlives
    // commands, and closes itself once its song's project is no longer open.
    frmPreview(std::function<SbProject*()> project, UserInteraction& ui, QWidget* parent = nullptr);
    ~frmPreview() override;

    // The song shown. Setting it while the window is up lays it out and draws it.
    SongPtr Song;
    bool fOverhead = false;
    // Runs the print dialog and the printing window (the main window's runner).
    DialogRunner runDialog;
    // Fills the song list and selects Song in it.
    void FillPreviewList();
    // Shows another song (the Preview command on an open preview).
    void showSong(const SongPtr& song);
    // Shows a set list as one document: each entry's pages after the one before,
    // each with its transposition and capo. The song list then lists the entries
    // and choosing one scrolls to its first page; Print and Export to PDF take the
    // set list.
    void showSetList(const SetList& list);
    bool showsSetList() const { return m_setList.has_value(); }
    // In a set list: the first page of each entry, counting from 0.
    const std::vector<int>& entryFirstPages() const { return m_firstPages; }
    // Pages shown in all.
    int pageCount() const { return m_pageCount; }

    // The Print button: the print dialog on the song shown, as song sheets or, in
    // overhead mode, as overheads. Tests give their own printers and dialog runner.
    std::function<void(QWidget* parent, const SbProject& project, const PrintPreset& preset)>
        printCommand;
    // The Print button while a set list is shown.
    std::function<void(QWidget* parent, const SbProject& project, const SetList& list)>
        printSetListCommand;

    // For tests and the screenshots.
    const SongLayout& layout() const { return m_layout; }
    const PreviewGeometry& geometry() const { return m_geometry; }
    int layoutCount() const { return m_layoutCount; }
    float scale() const;
    bool isReady() const { return m_ready; }

Q_SIGNALS:
    // The Edit button: the user wants to go back to editing the song shown.
    void editRequested(const SongPtr& song);
    // The window has closed itself (its project was closed or replaced).
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw(bool newLayout);
    void layOut();
    // From the top of one page to the top of the next, in twips at scale 1.
    float pagePitch() const;
    void fillSetListEntries();
    void placeScrollBars();
    int barsHeight() const; // the tool bar and the chord bar above the pages
    PreviewViewport viewport() const;
    void songChosen(int index);
    void scaleChosen(int index);
    void overheadToggled(bool on);
    void exportPdf();
    // The window became active or inactive (as a frame's child window, or the frame
    // itself): coming back after being left lays the song out again, since the song
    // or the book setup may have changed meanwhile.
    void activeChanged(bool active);
    // The open project while it still holds the song shown; else asks to close.
    SbProject* project();

    std::function<SbProject*()> m_project;
    UserInteraction& m_ui;
    std::unique_ptr<PainterSurface> m_surface;
    SongLayout m_layout;
    std::optional<SetList> m_setList;
    std::vector<SongLayout> m_entryLayouts; // a set list's, one per entry
    std::vector<int> m_firstPages;
    int m_pageCount = 0;
    PreviewGeometry m_geometry;
    int m_layoutCount = 0;
    bool m_ready = false;
    bool m_activated = false;
    bool m_left = false;           // inactive since the last layout
    bool m_relayoutQueued = false; // a layout on activation is on its way
    int m_zoomDelta = 0;           // Ctrl+wheel turned short of a whole notch

    QToolBar* Tools;
    QToolBar* ChordBar; // the chord display controls
    QAction* m_refresh;
    QAction* m_edit;
    QAction* m_print;
    QAction* m_overhead;
    QAction* m_export;
    QAction* m_help;
    QComboBox* cmbScale;
    QComboBox* cmbSong;
    ChordDisplayControls* ctlChords;
    QScrollBar* vscPreview;
    QScrollBar* hscPreview;
    QLabel* lblCorner;
};
