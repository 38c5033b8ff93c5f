/*
 * Puts the program's questions to the user through Qt's ready-made modal dialogs and turns what
 * comes back into plain values: an answer, an index, a text, a path or a font. Each dialog takes
 * the window active at that moment as its parent, and the call blocks until the user has closed
 * it. Giving up is part of each result, as a no or cancel answer, the last choice, an empty
 * optional or an empty path, so callers have to check for it. Nothing is kept between calls.
 */
#include "QtInteraction.h"

#include "base/FontDialogValues.h"
#include "frmReport.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

QWidget* QtInteraction::owner()
{
    // Null while no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QString QtInteraction::titleOr(const QString& title)
{
    return title.isEmpty() ? caption() : title;
}

UserInteraction::Answer QtInteraction::message(const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox box(owner());
    box.setWindowTitle(caption());
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // A warning question is one that can lose work (delete a song, break the
        // links, drop an import): Enter must not be the way to say yes to it.
        if (icon == Icon::Warning)
            box.setDefaultButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    // exec returns the standard button that was pressed. Yes, No and Cancel are settled here; Ok
    // and a box closed without a button fall through to the code below.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // The close box of a question that has Cancel means Cancel; of one without, No.
    if (box.clickedButton() == nullptr)
        return buttons == Buttons::YesNo ? Answer::No
               : buttons == Buttons::Ok  ? Answer::Ok
                                         : Answer::Cancel;
    return Answer::Ok;
}

// Returns the index of the pressed button in choices. The last choice is the one that backs out:
// with three choices, pressing the second gives 1, while Escape or Enter straight away gives 2. An
// empty list gives -1 and no box is shown.
int QtInteraction::choose(const QString& text, const QStringList& choices, Icon icon)
{
    QMessageBox box(owner());
    box.setWindowTitle(caption());
    box.setText(text);
    box.setIcon(icon == Icon::Warning    ? QMessageBox::Warning
                : icon == Icon::Critical ? QMessageBox::Critical
                : icon == Icon::Question ? QMessageBox::Question
                                         : QMessageBox::Information);
    // Kept in the order of choices, because the box may lay its buttons out differently by role
    // and platform.
    std::vector<QAbstractButton*> buttons;
    for (int i = 0; i < int(choices.size()); ++i) {
        const bool last = i + 1 == int(choices.size());
        buttons.push_back(
            box.addButton(choices[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (buttons.empty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.back()));
    // Custom buttons have no standard Cancel among them, so the button for Escape and the close
    // box is named outright.
    box.setEscapeButton(buttons.back());
    box.exec();
    for (int i = 0; i < int(buttons.size()); ++i)
        if (box.clickedButton() == buttons[i])
            return i;
    // No button matched, so this counts as backing out, the same as Escape.
    return int(buttons.size()) - 1;
}

std::optional<QString> QtInteraction::input(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner(), titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // An empty text confirmed with OK is a real answer; only ok tells it from a cancelled box.
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtInteraction::openFileName(const QString& caption_, const QString& filter,
                                    const QString& folder)
{
    // Qt takes the folder before the filter, the reverse of this method's parameters. Both are
    // strings, so a swap would still compile. Cancelling gives an empty string.
    return QFileDialog::getOpenFileName(owner(), titleOr(caption_), folder, filter);
}

QString QtInteraction::saveFileName(const QString& caption_, const QString& filter,
                                    const QString& suggested)
{
    // The suggestion may hold a file name as well as a folder; Qt then fills that name in.
    return QFileDialog::getSaveFileName(owner(), titleOr(caption_), suggested, filter);
}

QStringList QtInteraction::openFileNames(const QString& caption_, const QString& filter,
                                         const QString& folder)
{
    return QFileDialog::getOpenFileNames(owner(), titleOr(caption_), folder, filter);
}

QString QtInteraction::folderName(const QString& caption_, const QString& folder)
{
    return QFileDialog::getExistingDirectory(owner(), titleOr(caption_), folder);
}

UserInteraction::Answer QtInteraction::report(const QString& text, const ReportList& list,
                                              const QString& question, Icon icon, Buttons buttons)
{
    frmReport dialog(text, list, question, icon, buttons, owner());
    return dialog.ask();
}

void QtInteraction::beep()
{
    QApplication::beep();
}

std::optional<FontPatch> QtInteraction::chooseFont(const FontPatch& preset)
{
    // The dialog needs a complete font to start from, so the preset is combined with the
    // application's font.
    const QFont shown = fontForDialog(preset, QApplication::font());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, shown, owner(), caption());
    if (!ok)
        return std::nullopt;
    // The answer is worked out from the preset, the font the dialog opened with and the one
    // chosen, so shown must be the very font passed to getFont.
    return fontDialogAnswer(preset, shown, chosen);
}
