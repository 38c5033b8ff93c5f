/*
 * Parses the layout template line by line, keeping the current layout and two counters of the
 * button places used so far. A title line adds a layout to the project and resets that state; key
 * and chord lines then act on it, so a key must stand before the chords written in it. The first
 * mistake ends the reading, and layouts already added stay in the project.
 */
#include "LayoutTemplate.h"

#include "SbProject.h"
#include "base/Translate.h"

#include <QRegularExpression>
#include <QStringList>

static constexpr int kNarrowButtons = 35;
static constexpr int kFirstWide = 35;

int WideButtonIndex(int n)
{
    // For n = 4, row and column are both 1, giving 35 + 3 + 2 = 40. The columns are rotated by one
    // because 35 leaves remainder 2 modulo 3 and so belongs in the last column.
    const int row = n / 3, column = n % 3;
    return kFirstWide + 3 * row + (column + 1) % 3;
}

Result<void> ReadLayoutTemplateSource(const QString& source, SbProject& project)
{
    auto fail = [](int line, const QString& message) {
        // The message goes in last, so a "%1" inside a quoted title is not taken for a
        // placeholder.
        return Failure{trc("LayoutTemplate", "line %1: %2").arg(line).arg(message)};
    };
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    LayoutPtr layout;
    int narrow = 0, wide = 0;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const int lineNo = n + 1;
        // A # makes a comment at the start of a line only, so chords such as C# survive.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString title = line.mid(1, line.size() - 2).trimmed();
            if (title.isEmpty())
                return fail(lineNo, trc("LayoutTemplate", "a layout needs a title"));
            if (project.LayoutExists(title))
                return fail(lineNo,
                            trc("LayoutTemplate", "the layout '%1' is already defined").arg(title));
            project.AddLayout(title);
            layout = project.Layout(project.LayoutCount() - 1);
            layout->setKey(QStringLiteral("C"));
            narrow = wide = 0;
            continue;
        }
        QStringList words = line.split(spaces, Qt::SkipEmptyParts);
        const QString keyword = words.takeFirst();
        if (!layout)
            return fail(lineNo,
                        trc("LayoutTemplate", "'%1' before the first [layout title]").arg(keyword));
        if (keyword == QLatin1String("key")) {
            if (words.size() != 1)
                return fail(lineNo, trc("LayoutTemplate", "'key' takes one key name"));
            layout->setKey(words.first());
        } else if (keyword == QLatin1String("narrow") || keyword == QLatin1String("wide")) {
            const bool isWide = keyword == QLatin1String("wide");
            for (const QString& chord : words) {
                // The counter advances for "-" too and runs on across lines: "narrow C - Em" fills
                // 0 and 2, and the next narrow line starts at 3.
                const int index = isWide ? WideButtonIndex(wide++) : narrow++;
                if (isWide ? index >= SbLayout::ChordCount : index >= kNarrowButtons)
                    return fail(lineNo, trc("LayoutTemplate", "too many %1 buttons").arg(keyword));
                if (chord != QLatin1String("-"))
                    layout->setChord(index, chord);
            }
        } else {
            return fail(lineNo, trc("LayoutTemplate", "unknown keyword '%1'").arg(keyword));
        }
    }
    return {};
}
