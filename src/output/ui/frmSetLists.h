#pragma once
#include "base/ui/DialogRunner.h"
#include "model/SetList.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class SbProject;
class UserInteraction;

// Songs > Set lists...: the book's set lists. On the left the set lists (New,
// Rename, Delete); on the right the songs of the one selected in their order, each
// with its transposition and capo for that occasion (Add the song chosen below the
// selected entry, Remove, Move up, Move down). The dialog works on a copy: Ok
// writes it into the project, Cancel leaves the project alone. Preview, Print and
// Export to PDF write it too, then close, and the caller does what was asked with
// the set list selected.
class frmSetLists : public QDialog
{
    Q_OBJECT
public:
    enum class Action { None, Preview, Print, ExportPdf };

    frmSetLists(const SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    // Shows the dialog modally over parent, starting on the set list named select
    // (when there is one). When the user confirmed, the set lists are written into
    // the project (marked changed when they differ), and the action asked for and
    // the name of the set list selected at the end are given back.
    struct Outcome
    {
        bool accepted = false;
        Action action = Action::None;
        QString setList;
    };
    static Outcome run(QWidget* parent, SbProject& project, UserInteraction& ui,
                       const QString& select = QString(), const DialogRunner& run = {});

    void selectSetList(const QString& name);
    // The set lists as edited so far.
    const std::vector<SetList>& setLists() const { return m_lists; }
    Action action() const { return m_action; }
    // The selected set list's name, or empty.
    QString currentName() const;
    // The entries as the list shows them, top to bottom.
    QStringList shownEntries() const;

private:
    void buildControls();
    void showLists(int select);
    void showEntries(int select);
    void listChosen();
    void entryChosen();
    void newList();
    void renameList();
    void deleteList();
    void addEntry();
    void removeEntry();
    void moveEntry(int by);
    void entryValuesEdited();
    void finish(Action action);
    SetList* current();
    int currentEntry() const;
    void updateButtons();

    const SbProject& m_project;
    UserInteraction& m_ui;
    std::vector<SetList> m_lists;
    Action m_action = Action::None;
    bool m_filling = false;

    QListWidget* lstSetLists;
    QPushButton* cmdNew;
    QPushButton* cmdRename;
    QPushButton* cmdDelete;
    QListWidget* lstEntries;
    QComboBox* cmbSongs;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QSpinBox* spnTranspose;
    QComboBox* cmbCapo;
    QPushButton* cmdPreview;
    QPushButton* cmdPrint;
    QPushButton* cmdExport;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
