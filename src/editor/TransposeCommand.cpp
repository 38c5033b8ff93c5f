/*
 * Runs a transposition as a short dialogue: check the selection, ask for the amount, then change
 * the text. Each early exit returns false before either hook is called, so a cancelled question
 * leaves no undo step behind.
 */
#include "TransposeCommand.h"

#include "base/Translate.h"
#include "base/UserInteraction.h"
#include "chords/Transpose.h"

namespace transposecmd {

std::optional<int> askAmount(UserInteraction& ui)
{
    for (;;) {
        const std::optional<QString> typed =
            ui.input(trc("TransposeCommand", "Enter number of semi-tones to transpose"),
                     trc("TransposeCommand", "Transpose"), QStringLiteral("1"));
        if (!typed)
            return std::nullopt;
        const transpose::Amount amount = transpose::parseAmount(*typed);
        switch (amount.kind) {
        case transpose::Amount::Kind::Empty:
            return std::nullopt;
        case transpose::Amount::Kind::Value:
            return amount.semitones;
        case transpose::Amount::Kind::NotNumeric:
            ui.message(transpose::notNumericMessage(), UserInteraction::Icon::Warning);
            // Leaves only the switch, so the loop asks again with 1 filled in afresh.
            break;
        }
    }
}

bool run(QTextDocument* doc, int start, int length, UserInteraction& ui, const Hooks& hooks)
{
    const QString error = transpose::selectionError(doc, length);
    if (!error.isEmpty()) {
        ui.message(error, UserInteraction::Icon::Warning);
        return false;
    }
    const std::optional<int> semitones = askAmount(ui);
    if (!semitones)
        return false;
    // The undo state has to be taken while the text is still unchanged.
    if (hooks.storeUndo)
        hooks.storeUndo();
    if (hooks.cover)
        hooks.cover(true);
    // The third argument is an end position: start 10 and length 5 pass 10 and 15.
    transpose::transposeRange(doc, start, start + length, *semitones);
    if (hooks.cover)
        hooks.cover(false);
    return true;
}

} // namespace transposecmd
