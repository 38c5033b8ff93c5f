#pragma once

// What an edit is, as far as the undo history cares. Consecutive Typing, Backspace or
// Delete edits share one snapshot, so one undo takes back a typed word or a run of
// deletions; an Always edit (Enter, Space, paste, formatting, transposing) always
// gets a snapshot of its own.
enum class UndoKind { Always, Typing, Backspace, Delete };
