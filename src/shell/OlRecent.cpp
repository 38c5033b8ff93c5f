/*
 * Keeps a list of recent paths in step across memory, the settings store and a set of menu items.
 * The list in memory holds one more slot than the menu count, so loops up to the count stay in
 * range. setName fills it from the store, AddRecent reorders it and writes it back, and both end
 * in updateMenu, which copies it into the items.
 */
#include "OlRecent.h"

#include "CommandLine.h"
#include "base/Settings.h"

#include <QSettings>

void OlRecent::setMenuCount(int16_t count)
{
    // A negative count is taken as 0, which leaves just the spare slot and makes AddRecent do
    // nothing.
    m_menuCount = count < 0 ? int16_t(0) : count;
    while (m_entries.size() > m_menuCount + 1)
        m_entries.removeLast();
    while (m_entries.size() < m_menuCount + 1)
        m_entries.append(QString());
}

void OlRecent::setMenuForm(const QList<QAction*>& items)
{
    m_items.clear();
    for (QAction* a : items)
        m_items.append(a);
}

QString OlRecent::key(int index) const
{
    return m_name + QLatin1String("/Recent") + QString::number(index + 1);
}

void OlRecent::setName(const QString& name)
{
    m_name = name;
    const auto store = OpenSettingsStore();
    for (int i = 0; i < m_menuCount; ++i)
        m_entries[i] = store->value(key(i)).toString();
    updateMenu();
}

QString OlRecent::FileName(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index] : QString();
}

void OlRecent::AddRecent(const QString& given)
{
    if (m_menuCount == 0 || given.isEmpty())
        return;
    // Made absolute before the search, since entries are compared as exact strings.
    const QString path = absolutePath(given);
    int found = -1;
    for (int i = 0; i < m_menuCount; ++i) {
        if (m_entries[i] == path) {
            found = i;
            break;
        }
    }
    // Found: the entries above it move down one place. Not found: every entry
    // moves down and the last one falls off.
    const int last = found >= 0 ? found : m_menuCount - 1;
    // Runs from the bottom up so that no entry is overwritten before it is copied. With A, B, C
    // stored, adding C gives C, A, B and adding D gives D, A, B.
    for (int i = last; i > 0; --i)
        m_entries[i] = m_entries[i - 1];
    m_entries[0] = path;

    const auto store = OpenSettingsStore();
    for (int i = 0; i < m_menuCount; ++i)
        store->setValue(key(i), m_entries[i]);
    store->sync();
    updateMenu();
}

void OlRecent::updateMenu()
{
    if (m_items.isEmpty())
        return;
    bool any = false;
    for (int i = 0; i < m_menuCount && i < m_items.size(); ++i) {
        if (m_entries[i].isEmpty() || !m_items[i])
            continue;
        any = true;
        m_items[i]->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') +
                            Abbreviate(m_entries[i]));
        m_items[i]->setVisible(true);
    }
    if (m_menuCount < m_items.size() && m_items[m_menuCount])
        m_items[m_menuCount]->setVisible(any);
}

QString OlRecent::Abbreviate(QString text)
{
    // Paths may use either separator: the stored list can come from any system.
    // The prefix keeps the separator it replaces.
    while (text.size() > 30) {
        int at = -1;
        // Starts past the ".." and separator left by an earlier round; otherwise the same
        // separator would be found again and the text would never get shorter.
        for (int i = 3; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\\') || text[i] == QLatin1Char('/')) {
                at = i;
                break;
            }
        }
        if (at >= 0)
            text = QLatin1String("..") + text.mid(at);
        else
            text = QLatin1String("..") + text.right(25);
    }
    return text;
}
