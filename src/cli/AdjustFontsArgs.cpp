#include "AdjustFontsArgs.h"

#include "model/BgrColor.h"

#include <QColor>
#include <QCommandLineParser>

using namespace fontadjust;

const char* const kAdjustFontsUsage =
    "usage: cantorelle-cli adjust-fonts FILE [--song TITLE] SEARCH... CHANGE...\n"
    "  search: --find-name NAME --find-size N --find-bold on|off --find-italic on|off\n"
    "          --find-underline on|off --find-color #RRGGBB (none: all text)\n"
    "  change: --set-name NAME --set-size N --set-bold on|off --set-italic on|off\n"
    "          --set-underline on|off --set-color #RRGGBB\n";

namespace {

const char* const kAttributes[] = {"name", "size", "bold", "italic", "underline", "color"};

bool readState(const QString& value, StateChoice& out)
{
    const QString v = value.toLower();
    out.on = true;
    out.index = v == QLatin1String("on") ? 1 : v == QLatin1String("off") ? 0 : -1;
    return out.index >= 0;
}

// One column's six options ("find" or "set") into the dialog's form.
bool readColumn(const QCommandLineParser& parser, const QString& prefix, Column& column,
                QString& error)
{
    auto opt = [&](const char* attribute) {
        return QStringLiteral("%1-%2").arg(prefix, QLatin1String(attribute));
    };
    if (parser.isSet(opt("name")))
        column.name = {true, parser.value(opt("name"))};
    if (parser.isSet(opt("size")))
        column.size = {true, parser.value(opt("size"))};
    StateChoice* states[] = {&column.bold, &column.italic, &column.underline};
    const char* stateNames[] = {"bold", "italic", "underline"};
    for (int i = 0; i < 3; ++i) {
        if (parser.isSet(opt(stateNames[i])) &&
            !readState(parser.value(opt(stateNames[i])), *states[i])) {
            error = QStringLiteral("--%1 takes on or off").arg(opt(stateNames[i]));
            return false;
        }
    }
    if (parser.isSet(opt("color"))) {
        const QColor color(parser.value(opt("color")));
        if (!color.isValid()) {
            error = QStringLiteral("--%1 takes a colour such as #FF0000").arg(opt("color"));
            return false;
        }
        column.color = {true, bgrFromColor(color)};
    }
    return true;
}

} // namespace

bool parseAdjustFontsArgs(const QStringList& args, AdjustFontsArgs& out, QString& error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({QStringLiteral("song"), QString(), QStringLiteral("TITLE")});
    for (const QString& prefix : {QStringLiteral("find"), QStringLiteral("set")})
        for (const char* attribute : kAttributes)
            parser.addOption({QStringLiteral("%1-%2").arg(prefix, QLatin1String(attribute)),
                              QString(), QStringLiteral("VALUE")});
    if (!parser.parse(QStringList(QStringLiteral("adjust-fonts")) + args)) {
        error = parser.errorText();
        return false;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        error = QStringLiteral("give one songbook file");
        return false;
    }
    out.file = files.first();
    out.song = parser.value(QStringLiteral("song"));
    return readColumn(parser, QStringLiteral("find"), out.choices.find, error) &&
           readColumn(parser, QStringLiteral("set"), out.choices.change, error);
}
