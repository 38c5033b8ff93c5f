#pragma once
#include <QString>

// The keys of the project tree's nodes: a fixed key for the project and its two
// groups, a prefix and the title for each song and layout. The tree builds its
// nodes with them and the menu rules read the selected node's kind from them.

// What kind of project-tree node a key names.
enum class NodeKind { None, Project, SongsGroup, LayoutsGroup, Song, Layout };
NodeKind nodeKindOfKey(const QString& key);

namespace projecttree {

QString projectKey();
QString songsKey();
QString layoutsKey();
QString songKey(const QString& title);
QString layoutKey(const QString& title);
// The song or layout title a node key names (the key without its prefix).
QString titleOfKey(const QString& key);

} // namespace projecttree
