// Set lists in the main window: the dialog driven as a user would through Songs >
// Set lists..., the tree's node and context menu, and the set list's preview and
// PDF in its order.
#include "MainWindowFixture.h"
#include "model/SbProject.h"
#include "output/ui/frmPreview.h"
#include "output/ui/frmSetLists.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>

using testsupport::child;

namespace {

class SetListsUi : public MainWindowFixture
{
protected:
    static constexpr int kSetListsGroup = 2;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        showWithNewProject();
        for (const char* t : {"Bravo", "Alpha", "Charlie"})
            addSong(QLatin1String(t));
    }
    static void click(QDialog& d, const char* name) { child<QPushButton>(d, name)->click(); }
    static void addEntry(QDialog& d, const char* title)
    {
        child<QComboBox>(d, "cmbSongs")->setCurrentText(QLatin1String(title));
        click(d, "cmdAdd");
    }
    static void selectEntry(QDialog& d, int row)
    {
        child<QListWidget>(d, "lstEntries")->setCurrentRow(row);
    }
    SbProject& project() { return *main.openProject(); }
    // Runs Songs > Set lists... with the dialog answered by steps.
    void editSetLists(const std::function<void(frmSetLists&)>& steps)
    {
        dialogAnswer = [&steps](QDialog& d) {
            auto* dialog = qobject_cast<frmSetLists*>(&d);
            ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
            steps(*dialog);
        };
        trigger("mnuSongsSetLists");
        dialogAnswer = {};
    }
    QStringList entriesOf(int list)
    {
        QStringList out;
        for (const SetListEntry& e : project().SetLists()[size_t(list)].entries)
            out << setlist::describe(e);
        return out;
    }
};

// The dialog makes, fills, orders, renames and deletes set lists; Ok writes them into
// the book and the tree shows them under their own node; Cancel writes nothing.
TEST_F(SetListsUi, TheDialogEditsSetListsAndTheTreeShowsThem)
{
    project().Changed = false;
    editSetLists([this](frmSetLists& d) {
        ui.inputs.push_back(QStringLiteral("Sunday"));
        click(d, "cmdNew");
        addEntry(d, "Bravo");
        child<QSpinBox>(d, "spnTranspose")->setValue(2);
        auto* capo = child<QComboBox>(d, "cmbCapo");
        capo->setCurrentIndex(capo->findData(3));
        addEntry(d, "Alpha");
        addEntry(d, "Bravo"); // a song may come twice
        addEntry(d, "Charlie");
        click(d, "cmdRemove");
        selectEntry(d, 2);
        click(d, "cmdUp");
        EXPECT_EQ(d.shownEntries(), (QStringList{"1. Bravo (+2, capo 3)", "2. Bravo", "3. Alpha"}));
        // A second name taken, ignoring case, is refused with a message.
        ui.inputs.push_back(QStringLiteral("SUNDAY"));
        click(d, "cmdNew");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  QStringLiteral("There is already a set list named 'Sunday'."));
        ui.inputs.push_back(QStringLiteral("Wedding"));
        click(d, "cmdNew");
        addEntry(d, "Charlie");
        ui.inputs.push_back(QStringLiteral("Evening"));
        click(d, "cmdNew");
        ui.answers.push_back(UserInteraction::Answer::Yes);
        click(d, "cmdDelete");
        d.selectSetList(QStringLiteral("Sunday"));
        click(d, "cmdOk");
    });
    ASSERT_EQ(project().SetLists().size(), 2u);
    EXPECT_EQ(entriesOf(0), (QStringList{"Bravo (+2, capo 3)", "Bravo", "Alpha"}));
    EXPECT_EQ(entriesOf(1), QStringList{"Charlie"});
    EXPECT_TRUE(project().Changed);
    EXPECT_EQ(groupTexts(kSetListsGroup), (QStringList{"Sunday", "Wedding"}));
    EXPECT_EQ(main.projectPane()->selectedSetList(), QStringLiteral("Sunday"));

    // Reopened on the selected set list; a rename and a cancel leave the book alone.
    editSetLists([this](frmSetLists& d) {
        EXPECT_EQ(d.currentName(), QStringLiteral("Sunday"));
        EXPECT_EQ(d.shownEntries().size(), 3);
        ui.inputs.push_back(QStringLiteral("Matins"));
        click(d, "cmdRename");
        click(d, "cmdCancel");
    });
    EXPECT_EQ(project().SetLists()[0].name, QStringLiteral("Sunday"));

    // Deleting a song takes its entries along; the tree's rename follows the rules.
    ui.answers.push_back(UserInteraction::Answer::Yes);
    tree()->setCurrentItem(node(0, QStringLiteral("Bravo")));
    main.projectPane()->fTreePopup = true;
    trigger("mnuSongDelete");
    main.projectPane()->fTreePopup = false;
    EXPECT_EQ(entriesOf(0), QStringList{"Alpha"});
    main.projectPane()->labelEdited(node(kSetListsGroup, QStringLiteral("Sunday")),
                                    QStringLiteral("Matins"));
    EXPECT_EQ(project().SetLists()[0].name, QStringLiteral("Matins"));
    EXPECT_EQ(groupTexts(kSetListsGroup), (QStringList{"Matins", "Wedding"}));

    // The Delete key on a set list node asks, then deletes it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    tree()->setCurrentItem(node(kSetListsGroup, QStringLiteral("Wedding")));
    tree()->setFocus();
    ui.messages.clear();
    ui.answers.push_back(UserInteraction::Answer::Yes);
    QTest::keyClick(tree(), Qt::Key_Delete);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Are you sure you want to delete the set list 'Wedding'?"));
    EXPECT_EQ(setlist::names(project().SetLists()), QStringList{"Matins"});
    EXPECT_EQ(groupTexts(kSetListsGroup), QStringList{"Matins"});
}

// From the tree's context menu: the set list previews as one document in its order
// and exports to one PDF; the commands need a set list node.
TEST_F(SetListsUi, TheContextMenuPreviewsAndExportsTheSetList)
{
    project().setSetLists({{QStringLiteral("Gig"),
                            {{project().Song(QStringLiteral("Charlie")), 1, 0},
                             {project().Song(QStringLiteral("Alpha")), 0, -1},
                             {project().Song(QStringLiteral("Charlie")), 0, 2}},
                            {}},
                           {QStringLiteral("Empty"), {}, {}}});
    main.projectPane()->showSetLists();
    tree()->setCurrentItem(node(0, QStringLiteral("Alpha")));
    EXPECT_FALSE(enabled("mnuSetListExportPdf"));
    tree()->setCurrentItem(node(kSetListsGroup, QStringLiteral("Gig")));
    EXPECT_TRUE(enabled("mnuSetListExportPdf"));
    EXPECT_TRUE(main.menu(QStringLiteral("mnuSetListPopup"))
                    ->actions()
                    .contains(main.action(QStringLiteral("mnuSetListPreview"))));

    ui.fileNames.push_back(path("gig"));
    trigger("mnuSetListExportPdf");
    const QByteArray pdf = testsupport::readFile(path("gig.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"))
        << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    // A new book keeps stanzas together, so the three short songs share one page.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path("gig.pdf")});
    info.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    trigger("mnuSetListPreview");
    auto* preview = main.findChild<frmPreview*>();
    ASSERT_NE(preview, nullptr);
    WAIT_TRUE(preview->isReady() && preview->layoutCount() > 0);
    EXPECT_TRUE(preview->showsSetList());
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->entryFirstPages(), (std::vector<int>{0, 1, 2}));
    auto* list = child<QComboBox>(preview, "cmbSong");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("1. Charlie (+1, no capo)"));

    // An empty set list says so rather than showing nothing.
    tree()->setCurrentItem(node(kSetListsGroup, QStringLiteral("Empty")));
    ui.messages.clear();
    trigger("mnuSetListPreview");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("The set list 'Empty' has no songs."));
}

} // namespace
