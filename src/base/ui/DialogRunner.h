#pragma once
#include <QDialog>
#include <functional>

// Shows a modal dialog and returns its result. The main window's runner
// (mdiMain::runDialog) runs QDialog::exec and gives the keyboard back to the main
// window; tests answer dialogs without a modal loop. Every modal window of a
// command goes through one.
using DialogRunner = std::function<int(QDialog&)>;

// Runs the dialog through run, or with QDialog::exec when there is no runner.
inline int runModal(const DialogRunner& run, QDialog& dialog)
{
    return run ? run(dialog) : dialog.exec();
}
