#pragma once
#include <QByteArray>
#include <QObject>

#include "editor/UndoKind.h"

#include <deque>
#include <functional>

// A song window's short history of whole-document snapshots. Before an edit the
// window stores the editor's RTF with its selection; undo puts the newest snapshot
// back and keeps the state it replaced for redo. Consecutive edits of the same
// kind (typing, Backspace, Delete) share one snapshot, so one undo takes back a
// typed word or a run of deletions; UndoKind::Always edits always get their own.
class UndoHistory : public QObject
{
    Q_OBJECT
public:
    struct Snapshot
    {
        UndoKind kind = UndoKind::Always;
        QByteArray rtf;
        int selStart = 0;
        int selLength = 0;
    };

    // How the history reaches the document: capture takes the current state (its
    // kind is filled in by the history), restore puts a state back.
    struct Target
    {
        std::function<Snapshot()> capture;
        std::function<void(const Snapshot&)> restore;
    };

    static constexpr int Capacity = 10;

    explicit UndoHistory(Target target, QObject* parent = nullptr);

    // Stores a snapshot before a change of the given kind. Always empties the redo
    // list, also when the change joins the newest snapshot.
    void storeChange(UndoKind kind);
    void undo();
    void redo();
    void clear();

    int undoCount() const { return int(m_undo.size()); }
    int redoCount() const { return int(m_redo.size()); }
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // True while an undo or redo is putting a snapshot back.
    bool busy() const { return m_busy; }

    // Set after a mouse press in the editor and after every undo and redo: the
    // next change starts a new snapshot whatever its kind.
    bool saveAnyChange = false;

Q_SIGNALS:
    // The Undo and Redo commands should be enabled as given.
    void buttonsChanged(bool canUndo, bool canRedo);

private:
    void apply(std::deque<Snapshot>& from, std::deque<Snapshot>& to);
    void announce();

    Target m_target;
    std::deque<Snapshot> m_undo; // oldest first
    std::deque<Snapshot> m_redo; // newest last
    bool m_busy = false;
};
