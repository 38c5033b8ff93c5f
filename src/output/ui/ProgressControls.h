#pragma once
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The controls of the windows shown while the book is printed or exported: a
// general line, a line naming the song, a bar and Cancel. The dialog lays out the
// text column and the button row as it needs.
struct ProgressControls
{
    QLabel* lblGeneral;
    QLabel* lblSpecific;
    QProgressBar* pbSongs;
    QPushButton* cmdCancel;
    QVBoxLayout* text;    // lblGeneral, lblSpecific and pbSongs, top to bottom
    QHBoxLayout* buttons; // Cancel at the right
};

// Makes the controls as children of dialog, which becomes a modal window with a
// title bar but no close button of its own.
ProgressControls makeProgressControls(QDialog* dialog, const QString& title,
                                      const QString& general);
