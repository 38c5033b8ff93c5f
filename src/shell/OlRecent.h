#pragma once
#include <QAction>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

// A short most-recent-first list of project files kept in the settings store
// under section Name(), keys "Recent1".."RecentN". When menu items are attached
// it shows the entries in them as "&1 path", "&2 path", ...
//
// Order of use: setMenuCount, then setMenuForm (if a menu is wanted), then
// setName, which loads the list.
class OlRecent
{
public:
    int16_t MenuCount() const { return m_menuCount; }
    // Resizes the list to count entries (plus one unused slot), keeping entries.
    void setMenuCount(int16_t count);

    // Attaches the items that show the list: MenuCount() entry items followed
    // by one separator. The actions are not owned.
    void setMenuForm(const QList<QAction*>& items);

    const QString& Name() const { return m_name; }
    // Stores the section name, loads the entries from the store and updates the menu.
    void setName(const QString& name);

    // The entry at index (0 is the most recent); empty when there is none.
    QString FileName(int index) const;

    // Puts path at the front (moving it up when it is already listed), writes
    // the list and updates the menu. A relative path is stored as the absolute path
    // it names now, so the entry still opens from a program started elsewhere.
    void AddRecent(const QString& path);

    // Shortens a path to at most 30 characters for a menu caption.
    static QString Abbreviate(QString text);

private:
    void updateMenu();
    QString key(int index) const;

    int16_t m_menuCount = 0;
    QStringList m_entries{QString()};
    QString m_name;
    QList<QPointer<QAction>> m_items;
};
