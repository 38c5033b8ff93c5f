#pragma once
#include <functional>
#include <optional>

class QTextDocument;
class UserInteraction;

// Tools → Transpose on a song window's selection: the checks and their messages,
// the question for the amount, and the work as one undoable step.
namespace transposecmd {

// Asks "Enter number of semi-tones to transpose" until the answer is a number
// (a message after each one that is not). None when the user gave up (Cancel or
// an empty answer).
std::optional<int> askAmount(UserInteraction& ui);

struct Hooks
{
    std::function<void()> storeUndo; // before the text changes
    std::function<void(bool)> cover; // true: hide the editor while it works
};

// Checks the song and the selection [start, start + length), asks for the amount
// and transposes. True when the transposition ran.
bool run(QTextDocument* doc, int start, int length, UserInteraction& ui, const Hooks& hooks);

} // namespace transposecmd
