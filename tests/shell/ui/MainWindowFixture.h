#pragma once
// A main window with scripted answers, shown and past its first activation, for
// scenario tests. Dialogs run through mdiMain::runDialog are answered by
// dialogAnswer (testsupport::ScriptedDialogs) instead of a modal loop.
#include "base/Settings.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/mdiMain.h"
#include "support/ScriptedDialogs.h"
#include "support/SettingsSandbox.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

class MainWindowFixture : public ::testing::Test, protected testsupport::ScriptedDialogs
{
protected:
    static Settings quietSettings()
    {
        Settings s;
        s.StartupShowTips = false;
        return s;
    }

    void SetUp() override { main.runDialog = dialogRunner(); }

    // Shows the window with "open a file" as the start request and the open dialog
    // cancelled, so it waits without a project.
    void showWithoutProject()
    {
        main.StartMode = mdiMain::AskForFile;
        main.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.activated(); }, 5000));
    }
    void showWithNewProject()
    {
        main.StartMode = mdiMain::NewEmpty;
        main.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.activated(); }, 5000));
        ASSERT_TRUE(main.fProjectOpen);
    }
    // A new project with every menu filled: two songs open in windows (the Window
    // menu lists them) and two recent files.
    void showWithFullMenus(const QString& firstSong, const QString& secondSong)
    {
        showWithNewProject();
        addSong(firstSong);
        addSong(secondSong);
        main.RecentFiles.AddRecent(path("a.sgb"));
        main.RecentFiles.AddRecent(path("b.sgb"));
    }

    void trigger(const char* name)
    {
        QAction* a = main.action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    bool enabled(const char* name) const { return main.action(QLatin1String(name))->isEnabled(); }

    // Songs > Add new with the title typed into the new-song dialog.
    frmSong* addSong(const QString& title)
    {
        const auto previous = dialogAnswer;
        const int runs = dialogsRun;
        dialogAnswer = [title](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("txtSongName"))->setText(title);
            d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        };
        main.action(QStringLiteral("mnuSongAddNew"))->trigger();
        dialogAnswer = previous;
        dialogsRun = runs;
        return main.activeSongWindow();
    }

    QTreeWidget* tree() const { return main.projectPane()->tree(); }
    // Texts of a group's children ("Sbsongs" or "Sblayouts").
    QStringList groupTexts(int group) const
    {
        QStringList out;
        const QTreeWidgetItem* g = tree()->topLevelItem(0)->child(group);
        for (int i = 0; i < g->childCount(); ++i)
            out << g->child(i)->text(0);
        return out;
    }
    QTreeWidgetItem* node(int group, const QString& text) const
    {
        QTreeWidgetItem* g = tree()->topLevelItem(0)->child(group);
        for (int i = 0; i < g->childCount(); ++i)
            if (g->child(i)->text(0) == text)
                return g->child(i);
        return nullptr;
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    SettingsSandbox sandbox;
    QTemporaryDir dir;
    ScriptedInteraction ui;
    mdiMain main{quietSettings(), ui};
};
