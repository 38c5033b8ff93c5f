#pragma once
#include "model/LinkInfo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UserInteraction;

// The Link information dialog for one song or layout: shows where the object is
// loaded from and lets the user point it at another file or object, link an
// unlinked one, or break the link. The work is LinkInfo's.
class frmLink : public QDialog
{
    Q_OBJECT
public:
    // fCancel: true when opened for a link that could not be resolved.
    frmLink(SbProject& project, SbProject::LinkKind kind, int position, bool fCancel,
            UserInteraction& ui, QWidget* parent = nullptr);

    // True when the user cancelled (Cancel, Close or Escape) without relinking or
    // breaking the link; closing by the window frame leaves it as it came in.
    bool fCancel() const { return m_fCancel; }
    bool relinked() const { return m_relinked; }
    bool broken() const { return m_broken; }
    // Other songs relinked with it to the same moved file (their windows reload).
    const std::vector<SongPtr>& alsoRelinked() const { return m_alsoRelinked; }
    // The object after the dialog (the new one after a relink).
    SongPtr song() const { return m_info.song(); }
    LayoutPtr layout() const { return m_info.layout(); }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void fillList();
    void browse();
    void relink();
    void breakLink();

    const SbProject& m_project;
    LinkInfo m_info;
    UserInteraction& m_ui;
    bool m_fCancel;
    bool m_relinked = false;
    bool m_broken = false;
    std::vector<SongPtr> m_alsoRelinked;
    bool m_closingByFrame = false;
    QLabel* lblInfo;
    QLineEdit* txtPath;
    QPushButton* cmdBrowse;
    QLabel* lblList;
    QListWidget* lstObjects;
    QPushButton* cmdRelink;
    QPushButton* cmdBreak;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
};
