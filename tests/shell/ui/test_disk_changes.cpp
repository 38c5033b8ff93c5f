// The open book changed on disk by another program (the batch tool, a second
// window): saving asks before replacing that version, and so does the window when
// it becomes active; a save that waits for another program's save keeps the window
// working and can be cancelled.
#include "MainWindowFixture.h"

#include "model/FileLock.h"
#include "support/WaitFor.h"

#include <QProgressDialog>
#include <QTimer>
#include <thread>

namespace {

SongPtr songTitled(const QString& title)
{
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(QStringLiteral("{\\rtf1 %1}").arg(title));
    return s;
}

QStringList titlesOf(const SbProject& p)
{
    QStringList out;
    for (const SongPtr& s : p.Songs())
        out << s->Title();
    return out;
}

QStringList titlesOnDisk(const QString& file)
{
    SbProject p;
    p.Path = file;
    EXPECT_TRUE(p.Load()) << p.FileError.toStdString();
    return titlesOf(p);
}

// What another program does meanwhile: reads the book, adds a song, saves it.
void addElsewhere(const QString& file, const QString& title)
{
    SbProject p;
    p.Path = file;
    ASSERT_TRUE(p.Load());
    p.AddNewSong(songTitled(title));
    ASSERT_TRUE(p.Save(false, false));
}

class DiskChanges : public MainWindowFixture
{
protected:
    void openBook()
    {
        book = path("book.sgb");
        SbProject p;
        p.Path = book;
        p.AddNewSong(songTitled(QStringLiteral("One")));
        ASSERT_TRUE(p.Save(false, false));
        showWithoutProject();
        main.OpenProject(book);
        ASSERT_TRUE(main.fProjectOpen);
    }
    void editHere()
    {
        main.CurrentProject->AddNewSong(songTitled(QStringLiteral("Mine")));
        main.CurrentProject->Changed = true;
    }
    QString book;
};

const QStringList kSaveChoices{QStringLiteral("Reload"), QStringLiteral("Save Anyway"),
                               QStringLiteral("Save As..."), QStringLiteral("Cancel")};

} // namespace

TEST_F(DiskChanges, SavingOverAnotherProgramsChangeAsksFirst)
{
    struct Case
    {
        QString choice;
        QStringList onDisk;     // the book's file afterwards
        QStringList inWindow;   // the open project afterwards
        QStringList copyOnDisk; // Save As's file
    } cases[] = {
        {QStringLiteral("Cancel"),
         {QStringLiteral("One"), QStringLiteral("Theirs")},
         {QStringLiteral("One"), QStringLiteral("Mine")},
         {}},
        {QStringLiteral("Save Anyway"),
         {QStringLiteral("One"), QStringLiteral("Mine")},
         {QStringLiteral("One"), QStringLiteral("Mine")},
         {}},
        {QStringLiteral("Reload"),
         {QStringLiteral("One"), QStringLiteral("Theirs")},
         {QStringLiteral("One"), QStringLiteral("Theirs")},
         {}},
        {QStringLiteral("Save As..."),
         {QStringLiteral("One"), QStringLiteral("Theirs")},
         {QStringLiteral("One"), QStringLiteral("Mine")},
         {QStringLiteral("One"), QStringLiteral("Mine")}},
    };
    openBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        // Start each case from the book as the window read it.
        main.CurrentProject->clearSongs();
        main.CurrentProject->AddNewSong(songTitled(QStringLiteral("One")));
        main.CurrentProject->Path = book;
        ASSERT_TRUE(main.CurrentProject->Save(false, false));
        editHere();
        addElsewhere(book, QStringLiteral("Theirs"));

        ui.messages.clear();
        ui.choicesShown.clear();
        ui.choices = {int(kSaveChoices.indexOf(c.choice))};
        const QString copy = path("copy.sgb");
        QFile::remove(copy);
        ui.fileNames = {copy};
        main.SaveProject();

        ASSERT_EQ(ui.choicesShown.size(), 1u);
        EXPECT_EQ(ui.choicesShown[0], kSaveChoices);
        EXPECT_EQ(ui.messages[0].text.left(50),
                  QStringLiteral("The songbook file '%1' was changed").arg(book).left(50));
        EXPECT_EQ(titlesOnDisk(book), c.onDisk);
        EXPECT_EQ(titlesOf(*main.CurrentProject), c.inWindow);
        if (!c.copyOnDisk.isEmpty()) {
            EXPECT_EQ(titlesOnDisk(copy), c.copyOnDisk);
            EXPECT_EQ(main.CurrentProject->Path, copy);
        }
    }

    // Once the window has saved, saving again asks nothing.
    ui.choicesShown.clear();
    ASSERT_TRUE(main.SaveProject());
    EXPECT_TRUE(ui.choicesShown.empty());
}

TEST_F(DiskChanges, TheWindowBecomingActiveOffersToReloadOnceForEachNewVersion)
{
    openBook();
    QWidget elsewhere;
    elsewhere.show();
    auto comeBack = [&] {
        elsewhere.activateWindow();
        QApplication::setActiveWindow(&elsewhere);
        WAIT_TRUE(!main.isActiveWindow());
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        WAIT_TRUE(main.isActiveWindow());
        QApplication::processEvents();
    };

    // Nothing changed: nothing asked.
    comeBack();
    EXPECT_TRUE(ui.choicesShown.empty());

    // Another program saved: asked once; keeping this version is not asked again.
    editHere();
    addElsewhere(book, QStringLiteral("Theirs"));
    ui.choices = {1};
    comeBack();
    WAIT_EQ(ui.choicesShown.size(), size_t(1));
    EXPECT_EQ(ui.choicesShown[0],
              (QStringList{QStringLiteral("Reload"), QStringLiteral("Keep Editing")}));
    EXPECT_EQ(titlesOf(*main.CurrentProject),
              (QStringList{QStringLiteral("One"), QStringLiteral("Mine")}));
    comeBack();
    EXPECT_EQ(ui.choicesShown.size(), 1u);

    // A newer version asks again; Reload shows it.
    addElsewhere(book, QStringLiteral("Later"));
    ui.choices = {0};
    comeBack();
    WAIT_EQ(ui.choicesShown.size(), size_t(2));
    EXPECT_EQ(
        titlesOf(*main.CurrentProject),
        (QStringList{QStringLiteral("One"), QStringLiteral("Theirs"), QStringLiteral("Later")}));
    EXPECT_FALSE(main.CurrentProject->Changed);
}

TEST_F(DiskChanges, ASaveWaitingForAnotherProgramShowsItAndCanBeCancelled)
{
    openBook();
    editHere();
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "the other program finishes");
        // Another program's save under way: its lock, taken on a thread of its own.
        FileLock other;
        std::thread([&] {
            Result<FileLock> taken = FileLock::acquire(book);
            if (taken)
                other = std::move(taken).value();
        }).join();
        ASSERT_TRUE(other.held());

        // The window keeps running its events while it waits: a timer sees the
        // dialog and answers it.
        bool dialogSeen = false;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = main.findChild<QProgressDialog*>();
            if (!dialog || !dialog->isVisible() || dialogSeen)
                return;
            dialogSeen = true;
            EXPECT_TRUE(dialog->labelText().contains(QLatin1String("Another program is saving "
                                                                   "'book.sgb'")));
            if (cancel)
                dialog->cancel();
            else
                other.release();
        });
        watcher.start();
        ui.messages.clear();
        const bool saved = main.SaveProject();
        watcher.stop();

        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(saved, !cancel);
        if (cancel) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text,
                      QStringLiteral("Cantorelle could not save the project file.\n\nThe save was "
                                     "cancelled while another program was saving '%1'.")
                          .arg(book));
            EXPECT_EQ(titlesOnDisk(book), QStringList{QStringLiteral("One")});
            EXPECT_TRUE(main.CurrentProject->Changed);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(titlesOnDisk(book),
                      (QStringList{QStringLiteral("One"), QStringLiteral("Mine")}));
        }
        EXPECT_EQ(main.findChild<QProgressDialog*>(), nullptr);
    }
}
