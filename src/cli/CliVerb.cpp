/*
 * Builds the usage text of a verb and runs the verb behind one shared set of parsing rules.
 * runCliVerb turns the option table into a QCommandLineParser and settles help and bad arguments
 * itself, so a verb's function starts with known options and an allowed number of arguments.
 * cliVerbUsage reads the same table, which keeps the help in step with what the parser accepts.
 */
#include "CliVerb.h"

namespace {

// A null text becomes an empty string; the bytes are read as UTF-8.
QString latin1(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// Gives "--title T" for an option with a value and "--text" for a switch.
QString optionSynopsis(const CliOption& o)
{
    QString s = QStringLiteral("--") + latin1(o.name);
    if (o.valueName)
        s += QLatin1Char(' ') + latin1(o.valueName);
    return s;
}

} // namespace

QString cliVerbUsage(const CliVerbSpec& spec)
{
    QString text = QStringLiteral("usage: cantorelle-cli ") + latin1(spec.name);
    for (const CliOption& o : spec.options)
        text += QStringLiteral(" [") + optionSynopsis(o) + QLatin1Char(']');
    if (spec.arguments && *spec.arguments)
        text += QLatin1Char(' ') + latin1(spec.arguments);
    text += QLatin1Char('\n');
    if (spec.summary && *spec.summary)
        text += QStringLiteral("  ") + latin1(spec.summary) + QLatin1Char('\n');
    // Descriptions line up after the longest option.
    std::vector<std::pair<QString, QString>> rows;
    for (const CliOption& o : spec.options)
        rows.emplace_back(optionSynopsis(o), latin1(o.description));
    rows.emplace_back(QStringLiteral("-h, --help"), QStringLiteral("show this help"));
    // The help row counts too: with "--text" (6 characters) and "-h, --help" (10), descriptions
    // start 12 characters after the indent.
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    text += QStringLiteral("\noptions:\n");
    for (const auto& row : rows)
        text += QStringLiteral("  ") + row.first.leftJustified(width + 2) + row.second +
                QLatin1Char('\n');
    return text;
}

int runCliVerb(const CliVerbInfo& verb, const QStringList& args)
{
    const CliVerbSpec& spec = verb.spec;
    QCommandLineParser parser;
    // "-abc" is one unknown option, not three, so a mistyped long option is refused whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help"));
    parser.addOption(help);
    for (const CliOption& o : spec.options) {
        QCommandLineOption option(latin1(o.name), latin1(o.description));
        if (o.valueName)
            option.setValueName(latin1(o.valueName));
        parser.addOption(option);
    }
    const QString usage = cliVerbUsage(spec);
    const QString prefix = QStringLiteral("cantorelle-cli ") + latin1(spec.name);
    // QCommandLineParser takes the first element as the program name and skips it, so prefix fills
    // that place.
    if (!parser.parse(QStringList(prefix) + args)) {
        cliErr(prefix + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + usage);
        return 2;
    }
    // Tested before the argument count, so that --help works without the verb's positional
    // arguments.
    if (parser.isSet(help)) {
        cliOut(usage);
        return 0;
    }
    const qsizetype count = parser.positionalArguments().size();
    // With limits 2 and -1, one argument is refused and five are accepted.
    if (count < spec.minArguments || (spec.maxArguments >= 0 && count > spec.maxArguments)) {
        cliErr(usage);
        return 2;
    }
    return verb.run(parser);
}
