#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Values kept in the project file's extension block (ExtensionBlock.h) that do not
// fit the fixed records.

// A record of the extension block that this program does not know (one written by
// a later version), kept as read so that saving writes it back unchanged.
struct ExtensionRecord
{
    uint32_t tag = 0; // four ASCII characters, the first in the high byte
    QByteArray payload;

    bool operator==(const ExtensionRecord& o) const { return tag == o.tag && payload == o.payload; }
};
using ExtensionRecords = std::vector<ExtensionRecord>;

// A ChordPro directive that a song has no field for ({artist}, {tempo}, {meta: ...},
// a directive of another program), kept so that exporting the song writes it back.
struct SongMetadata
{
    QString name;  // lower case, as the directive's name
    QString value; // its argument, trimmed; may be empty

    bool operator==(const SongMetadata& o) const { return name == o.name && value == o.value; }
};
