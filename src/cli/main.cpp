// cantorelle-cli: batch work on songbooks without the desktop program.
#include "CliVerb.h"
#include "base/FileName.h"
#include "base/Translate.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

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

// A file name in a message is given back as the bytes it was typed as.
void cliErr(const QString& text)
{
    const QByteArray b = filename::encode(text);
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
    // Messages (the batch tool's own and the core's) come out in the user's
    // language, as they do in the desktop program; usage and help stay English.
    installTranslations();

    // File names are taken as the bytes they are, also when they are not UTF-8
    // (QCoreApplication::arguments() would turn such bytes into U+FFFD and name
    // another file). The application has taken its own options out of argv.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << filename::decode(QByteArray(argv[i]));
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
        cliErr(trc("cli", "cantorelle-cli: unknown verb '%1'\n").arg(verb) + usage());
        return 2;
    }
    // A verb that runs out of memory ends with a message naming its files, never
    // with an abort (loading and saving already say which file did not fit).
    try {
        return runCliVerb(it->second, args);
    } catch (const std::bad_alloc&) {
        QStringList files;
        for (const QString& a : std::as_const(args))
            if (!a.startsWith(QLatin1Char('-')))
                files << QStringLiteral("'%1'").arg(a);
        cliErr(trc("cli", "cantorelle-cli %1: there is not enough memory to finish with %2.\n")
                   .arg(verb, files.isEmpty() ? trc("cli", "its input")
                                              : files.join(QStringLiteral(", "))));
        return 1;
    }
}
