#pragma once
#include "output/BookPages.h"

#include <QAbstractScrollArea>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMdiArea;
class QTimer;
class QToolBar;
class PainterSurface;
class SbProject;
class UserInteraction;
class BookPageArea;

// The Book view: every page of the book in order (contents, songs, index), one below
// the other at a chosen scale. It keeps each song's layout and follows edits: a song
// whose text changes, committed or in its song window, is laid out again and the pages
// after it move, without laying out the rest of the book. Only the pages in view are
// drawn, as they scroll into view.
class frmBookView : public QWidget
{
    Q_OBJECT
public:
    // project gives the open project each time it is needed; the view closes itself
    // once no project is open.
    frmBookView(std::function<SbProject*()> project, UserInteraction& ui,
                QWidget* parent = nullptr);
    ~frmBookView() override;

    // Brings the pages up to date with the book now (it also does so on its own a
    // moment after every change).
    void refresh();

    // For tests.
    const BookPages& pages() const { return *m_pages; }
    float scale() const;
    // The height in pixels a page is shown at.
    int shownPageHeight() const;

Q_SIGNALS:
    // The window has closed itself (its project was closed).
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class BookPageArea;
    void scaleChosen();
    void placePages();
    void zoomBy(int steps);

    std::function<SbProject*()> m_project;
    UserInteraction& m_ui;
    BookPageArea* m_area;
    std::unique_ptr<PainterSurface> m_surface; // measures as the pages are drawn
    std::unique_ptr<BookPages> m_pages;
    BookViewGeometry m_geometry;
    QTimer* m_follow; // looks for changed songs while the view is shown
    QToolBar* Tools;
    QComboBox* cmbScale;
    QLabel* lblPages;
};

// Opens the Book view in the frame's client area, or brings forward the one open.
frmBookView* showBookViewCommand(QMdiArea* area, std::function<SbProject*()> project,
                                 UserInteraction& ui);
