// The output commands from the main window's menus: Preview, Book setup and
// Export to PDF on a new project with one song.
#include "output/ui/frmPreview.h"
#include "shell/ui/MainWindowFixture.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class OutputCommands : public MainWindowFixture
{
};

TEST_F(OutputCommands, PreviewBookSetupAndExportFromTheMenus)
{
    showWithNewProject();
    ASSERT_TRUE(addSong(QStringLiteral("Amazing Grace")));

    trigger("mnuSongPreview");
    frmPreview* preview = nullptr;
    // The preview is the widget inside an MDI subwindow, so the cast goes to that widget and not
    // to the subwindow.
    for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
        if (auto* p = qobject_cast<frmPreview*>(w->widget()))
            preview = p;
    ASSERT_TRUE(preview);
    // The layout need not exist yet when the menu command returns, so it is waited for.
    WAIT_EQ(preview->layoutCount(), 1);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Amazing Grace - Cantorelle Preview"));

    // Set before the trigger, because the dialog runs inside that call.
    dialogAnswer = [](QDialog& d) {
        d.show();
        d.findChild<QLineEdit*>(QStringLiteral("txtLineBreak"))->setText(QStringLiteral("0.45"));
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    };
    // Cleared first, so that the flag checked below can only come from Book setup.
    main.CurrentProject->Changed = false;
    trigger("mnuFileBookSetup");
    EXPECT_EQ(dialogsRun, 1);
    EXPECT_FLOAT_EQ(main.CurrentProject->sLineBreak, 0.45f);
    EXPECT_TRUE(main.CurrentProject->Changed);

    QTemporaryDir pdfDir;
    const QString pdf = pdfDir.filePath(QStringLiteral("book.pdf"));
    // The file name and the answer are both queued before the command asks for them.
    ui.fileNames.push_back(pdf);
    ui.answers.push_back(UserInteraction::Answer::No); // no overheads
    trigger("mnuFileExportPdf");
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these four bytes, so an empty file would not pass.
    EXPECT_TRUE(written.read(4) == "%PDF");
}

} // namespace
