#pragma once
#include <QtGlobal>
#include <cstdint>

// Constants of the project file (.sgb): a little-endian record stream that starts
// with the magic text and the version of the program that wrote it.
namespace projectformat {

inline constexpr char kMagic[] = "/Zelvo Software/Cantorelle/";
constexpr qint64 kMagicSize = sizeof(kMagic) - 1;
// Version 2.1, revision 6: major * 10000 + minor * 100 + revision.
constexpr int32_t kVersion = 20106;

// Booleans take two bytes: -1 for true, 0 for false.
constexpr int16_t kTrue = -1;

constexpr int kChordsPerLayout = 51;
// The smallest records: every text empty. They bound the counts a file can hold.
constexpr qint64 kMinLayoutRecord = 2 + kChordsPerLayout * 2 + 2 + 8;
constexpr qint64 kMinSongRecord = 4 + 4 + 4 + 4 + 8;

} // namespace projectformat
