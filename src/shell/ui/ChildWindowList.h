#pragma once
#include "editor/ui/frmSong.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class frmSong;

// The open song windows, keyed "ID" followed by each window's child number, in
// the order they were opened. The list holds references only: a window closes
// itself and then removes its key.
class ChildWindowList
{
public:
    static QString keyFor(int childId) { return QStringLiteral("ID") + QString::number(childId); }

    void add(const QString& key, frmSong* window) { m_items.emplace_back(key, window); }
    void remove(const QString& key)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->first == key) {
                m_items.erase(it);
                return;
            }
    }
    frmSong* item(const QString& key) const
    {
        for (const auto& [k, w] : m_items)
            if (k == key)
                return w;
        return nullptr;
    }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    QStringList keys() const
    {
        QStringList out;
        for (const auto& kv : m_items)
            out << kv.first;
        return out;
    }
    // The windows in the order they were opened (closed ones skipped).
    std::vector<frmSong*> windows() const
    {
        std::vector<frmSong*> out;
        for (const auto& kv : m_items)
            if (kv.second)
                out.push_back(kv.second);
        return out;
    }

private:
    std::vector<std::pair<QString, QPointer<frmSong>>> m_items;
};
