// The desktop program. Start-up (settings, splash, main window) is built in shell/ui.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Cantorelle"));
    QLabel label(QStringLiteral("Cantorelle"));
    label.show();
    return app.exec();
}
