#include "CliProject.h"
#include "CliVerb.h"
#include "ProjectSummary.h"
#include "model/SbProject.h"

#include <QJsonDocument>
#include <vector>

namespace {

// Options of `info`: each sets one member of InfoOptions.
struct InfoOption
{
    const char* flag;
    bool InfoOptions::*member;
};
const std::vector<InfoOption> kOptions = {
    {"--text", &InfoOptions::text},
};

int runInfo(const QStringList& args)
{
    InfoOptions options;
    QString file;
    for (const QString& arg : args) {
        bool known = false;
        for (const InfoOption& o : kOptions)
            if (arg == QLatin1String(o.flag)) {
                options.*o.member = true;
                known = true;
            }
        if (known)
            continue;
        if (arg.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            cliErr(QStringLiteral("usage: cantorelle-cli info [--text] FILE\n"));
            return 2;
        }
        file = arg;
    }
    if (file.isEmpty()) {
        cliErr(QStringLiteral("usage: cantorelle-cli info [--text] FILE\n"));
        return 2;
    }
    SbProject project;
    if (!cliproject::load(project, file))
        return 1;
    cliOut(QString::fromUtf8(
        QJsonDocument(projectSummary(project, options)).toJson(QJsonDocument::Indented)));
    return 0;
}

} // namespace

static const CliVerb infoVerb("info", "info [--text] FILE      print a JSON summary of a songbook",
                              runInfo);
