#pragma once
// Answers the dialogs a command runs through its DialogRunner, without a modal loop.
#include "base/ui/DialogRunner.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// dialogAnswer gets each dialog and does what the user would (fills in boxes,
// clicks a button); the runner gives the dialog's result. A dialog shown while no
// answer is set fails the test and is rejected. dialogsRun counts the dialogs.
class ScriptedDialogs
{
public:
    std::function<void(QDialog&)> dialogAnswer;
    int dialogsRun = 0;

    DialogRunner dialogRunner()
    {
        return [this](QDialog& d) {
            ++dialogsRun;
            if (!dialogAnswer) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            dialogAnswer(d);
            return d.result();
        };
    }
};

} // namespace testsupport
