/*
 * Builds the text keys of tree nodes and reads them back. The key functions put a prefix before a
 * title, nodeKindOfKey tells the kind from that prefix or from a whole fixed key, and titleOfKey
 * cuts the prefix off again. Both directions share the constants below, so a changed prefix stays
 * consistent between them.
 */
#include "NodeKeys.h"

namespace {

const QLatin1String kProjectKey("Sbproject");
const QLatin1String kSongsKey("Sbsongs");
const QLatin1String kLayoutsKey("Sblayouts");
const QLatin1String kSongPrefix("SONG_");
const QLatin1String kLayoutPrefix("LAYOUT_");
const QLatin1String kSetListsKey("Sbsetlists");
const QLatin1String kSetListPrefix("SETLIST_");

} // namespace

NodeKind nodeKindOfKey(const QString& key)
{
    if (key == kProjectKey)
        return NodeKind::Project;
    if (key == kSongsKey)
        return NodeKind::SongsGroup;
    if (key == kLayoutsKey)
        return NodeKind::LayoutsGroup;
    if (key.startsWith(kSongPrefix))
        return NodeKind::Song;
    if (key.startsWith(kLayoutPrefix))
        return NodeKind::Layout;
    if (key == kSetListsKey)
        return NodeKind::SetListsGroup;
    if (key.startsWith(kSetListPrefix))
        return NodeKind::SetList;
    return NodeKind::None;
}

namespace projecttree {

QString projectKey()
{
    return kProjectKey;
}
QString songsKey()
{
    return kSongsKey;
}
QString layoutsKey()
{
    return kLayoutsKey;
}
QString songKey(const QString& title)
{
    return kSongPrefix + title;
}
QString layoutKey(const QString& title)
{
    return kLayoutPrefix + title;
}

QString setListsKey()
{
    return kSetListsKey;
}
QString setListKey(const QString& name)
{
    return kSetListPrefix + name;
}

QString titleOfKey(const QString& key)
{
    // Cuts one prefix only, so a song titled "SONG_A" has the key "SONG_SONG_A" and comes back as
    // "SONG_A".
    if (key.startsWith(kSetListPrefix))
        return key.mid(kSetListPrefix.size());
    if (key.startsWith(kSongPrefix))
        return key.mid(kSongPrefix.size());
    if (key.startsWith(kLayoutPrefix))
        return key.mid(kLayoutPrefix.size());
    // The fixed keys carry no title and give an empty string.
    return {};
}

} // namespace projecttree
