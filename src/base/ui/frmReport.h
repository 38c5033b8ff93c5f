#pragma once
#include "base/UserInteraction.h"

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QTreeWidget;

// A report that may run long, in a window of a normal size: the text, the list in a
// scrolling box, the question and the buttons, which stay in view however many rows
// the list has. Captioned "Cantorelle", like every message.
class frmReport : public QDialog
{
    Q_OBJECT
public:
    frmReport(const QString& text, const ReportList& list, const QString& question,
              UserInteraction::Icon icon, UserInteraction::Buttons buttons,
              QWidget* parent = nullptr);

    QTreeWidget* listBox() const { return m_list; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

    // Shows the window modally; the button pressed, or for the close box what a
    // message box would answer (Cancel where offered, else No, else Ok).
    UserInteraction::Answer ask();

private:
    QTreeWidget* m_list;
    QDialogButtonBox* m_buttons;
    UserInteraction::Buttons m_choice;
    UserInteraction::Answer m_answer;
};
