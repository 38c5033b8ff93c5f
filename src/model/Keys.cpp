/*
 * Converts between the forms of a key: key text such as "Eb", its place among the twelve semitones
 * from C, its display name and the marker field. The three name lists share one order, so an index
 * found by match() fits each of them. They are built on first use and returned by reference.
 */
#include "model/Keys.h"

namespace keys {

const QStringList& sharpNames()
{
    static const QStringList names = {
        QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),  QStringLiteral("D#"),
        QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("F#"), QStringLiteral("G"),
        QStringLiteral("G#"), QStringLiteral("A"),  QStringLiteral("A#"), QStringLiteral("B")};
    return names;
}

const QStringList& flatNames()
{
    static const QStringList names = {
        QStringLiteral("C"),  QStringLiteral("Db"), QStringLiteral("D"),  QStringLiteral("Eb"),
        QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("Gb"), QStringLiteral("G"),
        QStringLiteral("Ab"), QStringLiteral("A"),  QStringLiteral("Bb"), QStringLiteral("B")};
    return names;
}

// "F#m" loses its m, becomes "Gb" and gives {6, false}; "Am" gives {9, true}. "Cb" or an empty
// text is in neither list and gives index -1.
KeyMatch match(const QString& keyText)
{
    QString root = keyText;
    if (root.endsWith(QLatin1Char('m')))
        root.chop(1);
    // Keys are only ever named with flats.
    static const char* const renames[][2] = {
        {"A#", "Bb"}, {"D#", "Eb"}, {"G#", "Ab"}, {"C#", "Db"}, {"F#", "Gb"}};
    for (const auto& r : renames)
        root.replace(QLatin1String(r[0]), QLatin1String(r[1]));

    // After the renaming, just the seven naturals of sharpNames() can still match, and of these F
    // is the one that spells with flats.
    for (int i = 0; i < 12; ++i) {
        if (root == sharpNames()[i])
            return {i, root != QLatin1String("F")};
        if (root == flatNames()[i])
            return {i, false};
    }
    return {};
}

const QStringList& displayNames()
{
    static const QStringList names = {
        QStringLiteral("C"),      QStringLiteral("D flat"), QStringLiteral("D"),
        QStringLiteral("E flat"), QStringLiteral("E"),      QStringLiteral("F"),
        QStringLiteral("G flat"), QStringLiteral("G"),      QStringLiteral("A flat"),
        QStringLiteral("A"),      QStringLiteral("B flat"), QStringLiteral("B")};
    return names;
}

QString keyTextFromDisplayName(const QString& displayName)
{
    // at(0) below needs a non-empty string.
    if (displayName.isEmpty())
        return {};
    QString text(displayName.at(0));
    if (displayName.endsWith(QLatin1String(" flat")))
        text += QLatin1Char('b');
    return text;
}

QString displayNameFromKeyText(const QString& keyText)
{
    if (keyText.isEmpty())
        return {};
    QString name(keyText.at(0));
    if (keyText.size() > 1 && keyText.at(1) == QLatin1Char('b'))
        name += QLatin1String(" flat");
    return name;
}

// "Ebm" gives "Eb", "E" gives "E " and an empty text two blanks, so the field keeps its width.
QString keyFieldFromKeyText(const QString& keyText)
{
    return keyText.left(2).leftJustified(2, QLatin1Char(' '));
}

} // namespace keys
