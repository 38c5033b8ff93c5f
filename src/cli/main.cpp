// cantorelle-cli: batch work on songbooks without the desktop program.
#include "CliVerb.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>

std::map<QString, CliVerbInfo>& cliVerbs()
{
    static std::map<QString, CliVerbInfo> verbs;
    return verbs;
}

void cliOutBytes(const QByteArray& utf8)
{
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
}

void cliOut(const QString& text)
{
    cliOutBytes(text.toUtf8());
}

void cliErr(const QString& text)
{
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
}

static QString usage()
{
    QString text = QStringLiteral("usage: cantorelle-cli VERB [OPTIONS] ARGS...\n"
                                  "       cantorelle-cli VERB --help   the verb's own usage\n\n"
                                  "verbs:\n");
    qsizetype width = 0;
    for (const auto& [name, verb] : cliVerbs())
        width = std::max(width, name.size());
    for (const auto& [name, verb] : cliVerbs())
        text += QStringLiteral("  ") + name.leftJustified(width + 2) +
                QString::fromUtf8(verb.spec.summary) + QLatin1Char('\n');
    return text;
}

// Qt's offscreen platform warns about a missing XDG_RUNTIME_DIR on machines without a
// desktop session, which is where the batch tool usually runs; the warning is noise there.
static QtMessageHandler defaultHandler = nullptr;

static void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

int main(int argc, char** argv)
{
    defaultHandler = qInstallMessageHandler(quietHandler);
    // Font metrics for PDF output need QtGui; no window is ever shown, so the batch
    // tool always runs on the offscreen platform, whatever the desktop session sets:
    // a display plugin would also take options such as --title as its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A verb that needs no fonts or documents starts without the GUI's platform plugin.
    const auto named =
        argc > 1 ? cliVerbs().find(QString::fromLocal8Bit(argv[1])) : cliVerbs().end();
    const bool gui = named == cliVerbs().end() || named->second.spec.needsGui;
    std::unique_ptr<QCoreApplication> app(gui ? new QGuiApplication(argc, argv)
                                              : new QCoreApplication(argc, argv));
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Cantorelle"));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        if (args.isEmpty()) {
            cliErr(usage());
            return 2;
        }
        cliOut(usage());
        return 0;
    }
    const QString verb = args.takeFirst();
    auto it = cliVerbs().find(verb);
    if (it == cliVerbs().end()) {
        cliErr(QStringLiteral("cantorelle-cli: unknown verb '%1'\n").arg(verb) + usage());
        return 2;
    }
    return runCliVerb(it->second, args);
}
