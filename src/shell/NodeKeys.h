#pragma once
#include <QString>

// The keys of the project tree's nodes: a fixed key for the project and its
// groups, a prefix and the title or name for each song, layout and set list. The tree builds its
// nodes with them and the menu rules read the selected node's kind from them.

// What kind of project-tree node a key names.
enum class NodeKind {
    None,
    Project,
    SongsGroup,
    LayoutsGroup,
    Song,
    Layout,
    SetListsGroup,
    SetList
};
NodeKind nodeKindOfKey(const QString& key);

namespace projecttree {

QString projectKey();
QString songsKey();
QString layoutsKey();
QString songKey(const QString& title);
QString layoutKey(const QString& title);
QString setListsKey();
QString setListKey(const QString& name);
// The song or layout title or set list name a node key names (the key without its
// prefix).
QString titleOfKey(const QString& key);

} // namespace projecttree
