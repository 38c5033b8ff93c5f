/*
 * Turns the two columns of controls into a Request, once the ticked names, sizes and states are
 * known to hold usable values. check comes first and stops at the first problem, naming the
 * control to focus. toRequest then copies the ticked attributes without checking them again. Both
 * read sizes through parseSize, so a text that passed the check gives the same number in the
 * request.
 */
#include "FontAdjustChoices.h"
#include "base/Translate.h"

namespace fontadjust {
namespace {

bool anyTicked(const Column& c)
{
    return c.name.on || c.size.on || c.bold.on || c.italic.on || c.underline.on || c.color.on;
}

// An unticked box is never missing a state, whatever its index; a ticked one is when the index is
// -1 or anything but 0 and 1.
bool stateMissing(const StateChoice& s)
{
    return s.on && s.index != 0 && s.index != 1;
}

FontPatch specOf(const Column& c)
{
    FontPatch spec;
    if (c.name.on)
        spec.name = c.name.text;
    // A text that does not parse leaves the size empty, the same as an unticked box, so the
    // attribute would silently drop out of the request if check had not run.
    if (c.size.on)
        spec.size = parseSize(c.size.text);
    // Only index 1 means on; an unchosen -1 would become off here, and check has to refuse it
    // beforehand.
    if (c.bold.on)
        spec.bold = c.bold.index == 1;
    if (c.italic.on)
        spec.italic = c.italic.index == 1;
    if (c.underline.on)
        spec.underline = c.underline.index == 1;
    if (c.color.on)
        spec.color = c.color.color;
    return spec;
}

} // namespace

std::optional<double> parseSize(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > 0) || value > 1638)
        return std::nullopt;
    return value;
}

// The search column may be left wholly unticked: it then sets no condition and matches all text.
// Colours have no check because a ColorChoice always carries a value.
std::optional<CheckFailure> check(const Choices& c)
{
    // The order is the order of the messages the user meets, italic and underline
    // asking for the change before the search.
    if (!anyTicked(c.change))
        return CheckFailure{Field::ChangeAny,
                            trc("FontAdjustChoices", "You have not selected any changes to make.")};
    if (c.find.name.on && c.find.name.text.isEmpty())
        return CheckFailure{Field::FindName,
                            trc("FontAdjustChoices", "You must select a font name to search for.")};
    if (c.change.name.on && c.change.name.text.isEmpty())
        return CheckFailure{Field::ChangeName,
                            trc("FontAdjustChoices", "You must select a font name to change to.")};
    if (c.find.size.on && !parseSize(c.find.size.text))
        return CheckFailure{Field::FindSize,
                            trc("FontAdjustChoices", "You must select a font size to search for.")};
    if (c.change.size.on && !parseSize(c.change.size.text))
        return CheckFailure{Field::ChangeSize,
                            trc("FontAdjustChoices", "You must select a font size to change to.")};
    if (stateMissing(c.find.bold))
        return CheckFailure{Field::FindBold, trc("FontAdjustChoices",
                                                 "You must select a bold state to search for.")};
    if (stateMissing(c.change.bold))
        return CheckFailure{Field::ChangeBold,
                            trc("FontAdjustChoices", "You must select a bold state to change to.")};
    if (stateMissing(c.change.italic))
        return CheckFailure{
            Field::ChangeItalic,
            trc("FontAdjustChoices", "You must select an italic state to change to.")};
    if (stateMissing(c.find.italic))
        return CheckFailure{
            Field::FindItalic,
            trc("FontAdjustChoices", "You must select an italic state to search for.")};
    if (stateMissing(c.change.underline))
        return CheckFailure{
            Field::ChangeUnderline,
            trc("FontAdjustChoices", "You must select an underline state to change to.")};
    if (stateMissing(c.find.underline))
        return CheckFailure{
            Field::FindUnderline,
            trc("FontAdjustChoices", "You must select an underline state to search for.")};
    return std::nullopt;
}

Request toRequest(const Choices& choices)
{
    return {specOf(choices.find), specOf(choices.change)};
}

} // namespace fontadjust
