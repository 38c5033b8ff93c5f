/*
 * Carries the option values between the settings record and the dialog's form. The minutes go out
 * as text and come back through minutesFromText, so applyTo accepts whatever was typed. The other
 * fields are copied as they are.
 */
#include "shell/Options.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace options {

OptionsValues fromSettings(const Settings& settings)
{
    return {settings.Autosave, settings.AutosaveDir, QString::number(settings.AutosaveFreq),
            settings.StartupShowTips};
}

void applyTo(const OptionsValues& values, Settings& settings)
{
    settings.Autosave = values.autosave;
    settings.AutosaveFreq = minutesFromText(values.minutesText);
    settings.AutosaveDir = values.saveTo;
    settings.StartupShowTips = values.showTips;
}

int16_t minutesFromText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    bool digits = false;
    bool point = false;
    // Stops at the first character that cannot continue the number: "12.5 min" is read as 12.5 and
    // "1.2.3" as 1.2.
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (!ok)
        return 0;
    // Out-of-range values are held at the nearest end rather than wrapped: 99999
    // minutes means "rarely", never a negative interval.
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    // Clamped before the cast, because converting a double outside the target range is undefined.
    // 12.5 gives 12, 13.5 gives 14 and 99999 gives 32767.
    return int16_t(std::nearbyint(std::clamp(value, lo, hi)));
}

} // namespace options
