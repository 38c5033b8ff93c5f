/*
 * Declares the chord display options and reads them back into one ChordDisplay. Both functions
 * take withDiagrams and a verb must pass the same value to each, since QCommandLineParser warns
 * when asked about an option that was never declared. Reading stops at the first bad option and
 * returns its reason.
 */
#include "ChordDisplayArgs.h"
#include "base/Translate.h"

namespace {

// A whole number within [low, high], or nothing.
std::optional<int> wholeNumber(const QString& text, int low, int high)
{
    // The ok flag tells a real 0 from text that is no number: "0" passes for a capo, while "2.5"
    // and an empty value fail here and "12" fails on the range.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::vector<CliOption> chordDisplayOptions(bool withDiagrams)
{
    std::vector<CliOption> options = {
        {"transpose", "show the chords moved by N semitones (-11 to 11)", "N"},
        {"capo",
         "show the shapes played with a capo at fret N (0 to 11; default: each "
         "song's own capo)",
         "N"},
        {"capo-both", "with a capo, the sounding chord small beside each shape"},
        {"notation", "letters, nashville or roman", "NAME"},
        {"prefer-sharps", "spell the key of Gb as F#"}};
    if (withDiagrams)
        options.push_back(
            {"diagrams", "chord diagrams: none, guitar, ukulele or keyboard", "NAME"});
    return options;
}

Result<ChordDisplay> readChordDisplay(const QCommandLineParser& args, bool withDiagrams)
{
    ChordDisplay d;
    const auto opt = [](const char* name) { return QString::fromLatin1(name); };
    // A repeated option is refused because value() would quietly use the last one given. The two
    // plain switches carry no value, so repeating them does no harm.
    for (const char* name : {"transpose", "capo", "notation", "diagrams"})
        if ((withDiagrams || opt(name) != QLatin1String("diagrams")) &&
            args.values(opt(name)).size() > 1)
            return Failure{trc("cli", "give --%1 once").arg(opt(name))};
    if (args.isSet(opt("transpose"))) {
        const auto n = wholeNumber(args.value(opt("transpose")), -11, 11);
        if (!n)
            return Failure{trc("cli", "--transpose takes a whole number from -11 to 11")};
        d.transpose = *n;
    }
    // Capo is assigned only when given, so that --capo 0 stays distinct from leaving the option
    // out.
    if (args.isSet(opt("capo"))) {
        const auto n = wholeNumber(args.value(opt("capo")), 0, 11);
        if (!n)
            return Failure{trc("cli", "--capo takes a fret from 0 to 11")};
        d.capo = *n;
    }
    d.showBoth = args.isSet(opt("capo-both"));
    d.preferSharps = args.isSet(opt("prefer-sharps"));
    // The name is looked up only if the option is set; otherwise the default notation in d stands.
    if (args.isSet(opt("notation")) &&
        !chorddisplay::notationFromName(args.value(opt("notation")), &d.notation))
        return Failure{trc("cli", "--notation takes letters, nashville or roman")};
    if (withDiagrams && args.isSet(opt("diagrams")) &&
        !chorddisplay::instrumentFromName(args.value(opt("diagrams")), &d.diagrams))
        return Failure{trc("cli", "--diagrams takes none, guitar, ukulele or keyboard")};
    return d;
}
