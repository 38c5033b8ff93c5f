#pragma once
#include <QJsonObject>

class SbProject;
class SbSong;
class SbLayout;
class SbFont;

// What `info` adds to its summary beyond the fixed fields; each option of the
// verb sets one member (see the option table in VerbInfo.cpp).
struct InfoOptions
{
    bool text = false; // --text: each song's plain text
};

QJsonObject projectSummary(const SbProject& project, const InfoOptions& options);
// text: the song's plain text when already read (for --text), else it is read here.
QJsonObject songSummary(const SbSong& song, const InfoOptions& options,
                        const QString* text = nullptr);
QJsonObject layoutSummary(const SbLayout& layout, const InfoOptions& options);
QJsonObject fontSummary(const SbFont& font);
