#pragma once
#include "model/LoadFromProject.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class UserInteraction;

// The selection dialog of Load from file: the other project's songs or layouts,
// sorted, several selectable, and whether to load them as linked files. Ok adds the
// selected ones to the open project.
class frmSelectObjects : public QDialog
{
    Q_OBJECT
public:
    frmSelectObjects(SbProject& project, const SbProject& other, SbProject::LinkKind kind,
                     UserInteraction& ui, QWidget* parent = nullptr);

    // What Ok added, in list order.
    const std::vector<loadfrom::Added>& added() const { return m_added; }

private:
    void ok();

    SbProject& m_project;
    const SbProject& m_other;
    SbProject::LinkKind m_kind;
    UserInteraction& m_ui;
    std::vector<loadfrom::Added> m_added;
    QListWidget* lstObjects;
    QCheckBox* chkLinked;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
};
