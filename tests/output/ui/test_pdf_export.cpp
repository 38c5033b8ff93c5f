// File > Export to PDF and the preview's export: the file dialog, the overheads
// question, the progress window's Cancel, and the failure message.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/ui/PdfExport.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace outputuitest;

namespace {

struct PdfExport : ::testing::Test
{
    // The default book has three songs, among them Zion, which is exported alone below.
    std::unique_ptr<SbProject> project = book();
    ScriptedInteraction ui;
    QTemporaryDir dir;
};

TEST_F(PdfExport, CancelInTheProgressWindowWritesNothingAndSaysSo)
{
    const QString path = dir.filePath(QStringLiteral("Hymns.pdf"));
    ui.fileNames.push_back(path);
    ui.answers.push_back(UserInteraction::Answer::Yes); // with overheads
    // The user presses Cancel as soon as the window shows.
    QTimer::singleShot(0, [] {
        // The command does not hand out its progress window, so it is found among the top-level
        // windows by its Cancel button. Windows that are not visible are passed over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cancel = w->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
                cancel && w->isVisible())
                cancel->click();
    });
    // The call returns only when the export is over, so the queued click is handled while it runs.
    exportBookPdfCommand(nullptr, *project, ui);
    EXPECT_FALSE(QFile::exists(path));
    // The overheads question is recorded as a message too, so the result of the export is the
    // second one.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text,
              QStringLiteral("The export was cancelled. No file was written."));
}

TEST_F(PdfExport, TheSongShownAndTheFailureMessage)
{
    const QString path = dir.filePath(QStringLiteral("Zion"));
    ui.fileNames.push_back(path); // ".pdf" is added
    // Exporting one song asks nothing about overheads: no answer is queued for it, and no message
    // may be recorded.
    exportSongPdfCommand(nullptr, *project, project->Song(QStringLiteral("Zion")), true, ui);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".pdf")));
    EXPECT_TRUE(ui.messages.empty());

    // The folder does not exist, so writing must fail after the question has been answered.
    ui.fileNames.push_back(QStringLiteral("/nonexistent-folder/book.pdf"));
    ui.answers.push_back(UserInteraction::Answer::No);
    exportBookPdfCommand(nullptr, *project, ui);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].text.startsWith(
        QStringLiteral("Cantorelle could not export the PDF document.\r\n\r\n")));
    EXPECT_EQ(ui.messages[1].icon, UserInteraction::Icon::Warning);
    // Only the part after the last slash is compared. The slash in "A/B" becomes an underscore, so
    // the title cannot add a folder to the path.
    EXPECT_EQ(suggestedPdfPath(*project, QStringLiteral("A/B")).section(QLatin1Char('/'), -1),
              QStringLiteral("A_B.pdf"));
}

} // namespace
