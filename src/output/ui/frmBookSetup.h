#pragma once
#include "base/ui/DialogRunner.h"
#include "output/BookSetup.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class FontChooser;
class SbProject;
class UpDown;
class UserInteraction;
struct SteppedField;

// The songbook setup dialog: contents heading, columns and fonts; page margins,
// line gap and chord spacing; title, numbering and footer; the default song font.
// Apply and Ok check every value first and write nothing while one is wrong.
class frmBookSetup : public QDialog
{
    Q_OBJECT
public:
    frmBookSetup(SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    BookSetupValues values() const;
    void setValues(const BookSetupValues& values);
    // Checks and writes into the project; false (after saying why) when a value is wrong.
    bool apply();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text box with its up-down, kept in step.
    struct Stepped
    {
        QLineEdit* text;
        UpDown* upDown;
        const SteppedField* field;
    };
    void bind(const Stepped& pair);
    FontChooser* fontChooser();
    QWidget* fieldOf(BookSetupField field) const;
    void changed();
    void ok();
    // A named size fills the side boxes (read-only); Custom lets the user type them.
    void paperSizeChosen();
    // The side boxes' numbers turned into the unit chosen.
    void paperUnitChosen();

    SbProject& m_project;
    UserInteraction& m_ui;
    bool m_activated = false;
    bool m_updating = false;
    // What the margins were when loaded, so that an untouched box keeps its value.
    std::array<float, 4> m_storedMargins{};
    std::array<QString, 4> m_shownMargins;
    // The paper as loaded, and its sides' texts first shown.
    paper::Paper m_storedPaper;
    QString m_shownPaperWidth, m_shownPaperHeight;
    paper::Unit m_paperUnit = paper::Unit::Inches; // the unit the boxes show

    QTabWidget* tabSetup;
    QLineEdit* txtContentsHeading;
    QLineEdit* txtColumns;
    UpDown* udColumns;
    std::array<QLineEdit*, 4> txtMargin;
    std::array<UpDown*, 4> udMargin;
    QLineEdit* txtLineBreak;
    UpDown* udLineBreak;
    QLineEdit* txtChordSpace;
    UpDown* udChordSpace;
    QComboBox* cmbPaperSize;
    QLineEdit* txtPaperWidth;
    QLineEdit* txtPaperHeight;
    QComboBox* cmbPaperUnit;
    QComboBox* cmbOrientation;
    QCheckBox* chkKeepStanzas;
    QCheckBox* chkPageNumbers;
    QCheckBox* chkSongNumber;
    QLineEdit* txtGlobalText;
    QCheckBox* chkDisplayZelvo;
    FontChooser* FCContentsHeading;
    FontChooser* FCContents;
    FontChooser* FCChord;
    FontChooser* FCSongTitle;
    FontChooser* FCDefaultSongFont;
    QPushButton* cmdHelp;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;
};

// File > Book setup...: the dialog on the open project. run shows it modally
// (QDialog::exec when not given).
void bookSetupCommand(QWidget* parent, SbProject& project, UserInteraction& ui,
                      const DialogRunner& run = {});
