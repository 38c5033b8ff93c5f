/*
 * Turns the parsed command line into the form the font dialog works on. The column options share
 * one reader, run once with the prefix "find" and once with "set", so both sides accept the same
 * spellings. An option that was not given leaves its field untouched.
 */
#include "AdjustFontsArgs.h"

#include "base/Translate.h"
#include "model/BgrColor.h"

#include <QColor>
#include <QCommandLineParser>

using namespace fontadjust;

namespace {

// Ignores case, so "ON" gives index 1 and "Off" gives 0; other text gives -1 and false, with out
// already marked as on.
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
    // Both arrays run in the same order, since one index picks the option's name and the field it
    // fills.
    StateChoice* states[] = {&column.bold, &column.italic, &column.underline};
    const char* stateNames[] = {"bold", "italic", "underline"};
    for (int i = 0; i < 3; ++i) {
        if (parser.isSet(opt(stateNames[i])) &&
            !readState(parser.value(opt(stateNames[i])), *states[i])) {
            error = trc("cli", "--%1 takes on or off").arg(opt(stateNames[i]));
            return false;
        }
    }
    if (parser.isSet(opt("color"))) {
        const QColor color(parser.value(opt("color")));
        if (!color.isValid()) {
            error = trc("cli", "--%1 takes a colour such as #FF0000").arg(opt("color"));
            return false;
        }
        column.color = {true, bgrFromColor(color)};
    }
    return true;
}

} // namespace

// Needs at least one positional argument, because first() must not be called on an empty list. The
// find column is read first, so its error wins and the set column is then left unread.
bool readAdjustFontsArgs(const QCommandLineParser& parser, AdjustFontsArgs& out, QString& error)
{
    out.file = parser.positionalArguments().first();
    out.song = parser.value(QStringLiteral("song"));
    return readColumn(parser, QStringLiteral("find"), out.choices.find, error) &&
           readColumn(parser, QStringLiteral("set"), out.choices.change, error);
}
