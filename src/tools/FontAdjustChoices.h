#pragma once
#include "FontAdjust.h"

#include <QString>
#include <optional>

// What the Adjust fonts dialog holds: two columns (search, change) of six ticked or
// unticked attributes with their values as the controls give them, and the checks
// that run before an adjustment, in the order the user meets their messages.
namespace fontadjust {

struct TextChoice
{
    bool on = false;
    QString text;
};

// A drop-down of "Off" (0) and "On" (1); -1 when nothing is chosen.
struct StateChoice
{
    bool on = false;
    int index = -1;
};

struct ColorChoice
{
    bool on = false;
    uint32_t color = 0; // 0x00BBGGRR
};

struct Column
{
    TextChoice name;
    TextChoice size;
    StateChoice bold;
    StateChoice italic;
    StateChoice underline;
    ColorChoice color;
};

struct Choices
{
    Column find;
    Column change;
};

// The control a failed check puts the focus on.
enum class Field {
    ChangeAny,
    FindName,
    ChangeName,
    FindSize,
    ChangeSize,
    FindBold,
    ChangeBold,
    FindItalic,
    ChangeItalic,
    FindUnderline,
    ChangeUnderline,
};

struct CheckFailure
{
    Field field;
    QString message;
};

// The first failing check, or nothing when the choices can be applied.
std::optional<CheckFailure> check(const Choices& choices);

// A size box's text as a size: a number above 0 up to 1638 points (the largest
// size rich text can store), else nothing.
std::optional<double> parseSize(const QString& text);

// The request the checked choices describe.
Request toRequest(const Choices& choices);

} // namespace fontadjust
