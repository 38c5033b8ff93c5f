#include "support/TestSupport.h"
#include <QGuiApplication>

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Core tests need a QGuiApplication: fonts and font metrics live in QtGui.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's data folder in the build tree, for code that looks up AppFolder().
    if (qEnvironmentVariableIsEmpty("CANTORELLE_DATA_DIR"))
        qputenv("CANTORELLE_DATA_DIR", testsupport::appDataPath().toUtf8());
    // English texts whatever the machine's language: tests compare the program's
    // messages, and a batch tool started by a test loads the user's translation.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // The user's data and state folders are a fresh one for the run, so no test
    // (nor a batch tool it starts) reads or writes the real ones: the copy of the
    // layout template, the autosave copies.
    const QTemporaryDir userHome;
    qputenv("XDG_DATA_HOME", userHome.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_STATE_HOME", userHome.filePath(QStringLiteral("state")).toUtf8());
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
