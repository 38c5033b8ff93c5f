// The desktop program: load the settings, show the start-up dialog and leave
// the rest to it and to the main window.
#include "base/AppFolder.h"
#include "base/FileName.h"
#include "base/Settings.h"
#include "base/Translate.h"
#include "base/ui/HelpKey.h"
#include "base/ui/QtInteraction.h"
#include "frmSplash.h"
#include "mdiMain.h"
#include "shell/CommandLine.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Cantorelle"));
    // Every store of the program is an INI file ("Zelvo Software/Cantorelle.ini").
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setApplicationVersion(QStringLiteral(CANTORELLE_VERSION));
    QApplication::setWindowIcon(QIcon(AppFile(QStringLiteral("icons/cantorelle.svg"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("cantorelle"));
    // Menus, dialogs and messages in the user's language where a translation exists.
    installTranslations();

    // F1 in a dialog or the preview shows that window's help topic.
    HelpKeyFilter helpKey;
    app.installEventFilter(&helpKey);

    QtInteraction ui;
    mdiMain main(LoadSettings(), ui);
    // A file name is taken as the bytes it is, also when they are not UTF-8 (see
    // filename::decode); the application has taken its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << filename::decode(QByteArray(argv[i]));
    main.Startup.CommandLine = CommandLineText(arguments);

    // Closing the dialog with its close box leaves no window, which ends the program.
    frmSplash splash(main);
    splash.show();
    return app.exec();
}
