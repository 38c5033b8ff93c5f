#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <functional>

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
// The same summary as indented JSON (what QJsonDocument gives of projectSummary),
// written to out in pieces: the songs one at a time and their texts read a batch at
// a time, so the memory it takes does not grow with the number of songs.
void writeProjectSummary(const SbProject& project, const InfoOptions& options,
                         const std::function<void(const QByteArray&)>& out);
// text: the song's plain text when already read (for --text), else it is read here.
QJsonObject songSummary(const SbSong& song, const InfoOptions& options,
                        const QString* text = nullptr);
QJsonObject layoutSummary(const SbLayout& layout, const InfoOptions& options);
QJsonObject fontSummary(const SbFont& font);
