#pragma once
#include "editor/NewSong.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class SbProject;
class UserInteraction;

// The controls both marker dialogs share: a layout box filled with the project's
// layout titles (the first selected) and a key box with the twelve key names ("C"
// selected), each added to the form as a labelled row.
struct LayoutKeyRows
{
    QComboBox* cmbLayout;
    QComboBox* cmbKey;
};
LayoutKeyRows addLayoutAndKeyRows(QWidget* dialog, QFormLayout* form, const SbProject& project);

// Adds the "Ok" (default) and "Cancel" buttons the marker dialogs end with.
struct OkCancelButtons
{
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};
OkCancelButtons addOkCancelButtons(QDialogButtonBox* buttons);

// "New song": a name, a layout and a key. Ok checks the name and closes the dialog
// accepted; the caller then makes the song (newsong::addSong) and starts its text
// with the layout marker.
class frmNewSong : public QDialog
{
    Q_OBJECT
public:
    frmNewSong(const SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    // The name the box starts with; the caller sets it before showing the dialog.
    void setDefaultName(const QString& name);

    newsong::Values values() const;
    void setValues(const newsong::Values& v);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();
    void help();

    const SbProject& m_project;
    UserInteraction& m_ui;
    QLineEdit* txtSongName;
    QComboBox* cmbLayout;
    QComboBox* cmbKey;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
};
