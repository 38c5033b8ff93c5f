#include "UndoHistory.h"

#include <utility>

UndoHistory::UndoHistory(Target target, QObject* parent)
    : QObject(parent), m_target(std::move(target))
{
}

void UndoHistory::storeChange(UndoKind kind)
{
    m_redo.clear();
    const bool joins =
        !m_undo.empty() && kind != UndoKind::Always && kind == m_undo.back().kind && !saveAnyChange;
    if (!joins) {
        saveAnyChange = false;
        Snapshot s = m_target.capture();
        s.kind = kind;
        m_undo.push_back(std::move(s));
        if (int(m_undo.size()) > Capacity)
            m_undo.pop_front();
    }
    announce();
}

void UndoHistory::undo()
{
    apply(m_undo, m_redo);
}

void UndoHistory::redo()
{
    apply(m_redo, m_undo);
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    announce();
}

// Moves the newest snapshot of `from` into the document and keeps the state it
// replaces on `to`. The undo and redo lists together never hold more than
// Capacity snapshots, since only storeChange adds new ones and it empties redo.
void UndoHistory::apply(std::deque<Snapshot>& from, std::deque<Snapshot>& to)
{
    if (m_busy)
        return;
    m_busy = true;
    if (!from.empty()) {
        Snapshot current = m_target.capture();
        // Restored states carry no kind of their own; saveAnyChange keeps the next
        // change from joining one.
        current.kind = UndoKind::Always;
        to.push_back(std::move(current));
        const Snapshot back = std::move(from.back());
        from.pop_back();
        m_target.restore(back);
    }
    announce();
    saveAnyChange = true;
    m_busy = false;
}

void UndoHistory::announce()
{
    Q_EMIT buttonsChanged(canUndo(), canRedo());
}
