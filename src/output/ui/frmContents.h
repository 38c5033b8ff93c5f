#pragma once
#include "base/ui/DialogRunner.h"
#include "output/SongOrder.h"

#include <QDialog>

class QTableWidget;
class QToolBar;
class SbProject;
class UserInteraction;

// Tools > Contents: the order of the songs in the book. The user moves the selected
// song up or down or sorts all titles; Ok writes the order into the project and
// renumbers the songs 1, 2, 3, ... Cancel leaves the project alone.
class frmContents : public QDialog
{
    Q_OBJECT
public:
    frmContents(SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    // Shows the dialog modally over parent; true when the order was written.
    static bool run(QWidget* parent, SbProject& project, UserInteraction& ui,
                    const DialogRunner& run = {});

    // The titles as the grid lists them, top to bottom.
    QStringList shownTitles() const;
    int currentRow() const { return m_current; }

private:
    void fill();
    void showOrder();
    void moveUp();
    void moveDown();
    void sort(bool ascending);
    void commit();

    SbProject& m_project;
    UserInteraction& m_ui;
    QStringList m_titles; // by project position
    songorder::Order m_order;
    int m_current = 0;
    QTableWidget* lstSongs;
    QToolBar* tlbOrder;
};
