#pragma once
#include "SbFont.h"
#include "SbLayout.h"
#include "SbSong.h"

#include <QString>
#include <functional>
#include <vector>

class UserInteraction;

// The open songbook: title, page and contents settings, five fonts, the songs in
// book order and the chord layouts. Songs and layouts are shared objects.
class SbProject
{
public:
    SbProject();

    SbFont DefaultSongFont;
    SbFont ContentsHeadingFont;
    SbFont ContentsFont;
    SbFont TitleFont;
    SbFont ChordFont;
    QString tTOCHeading = QStringLiteral("My Songbook");
    int16_t iTOCColumns = 2;
    float sLeftMargin = 1.0f;
    float sRightMargin = 1.0f;
    float sTopMargin = 1.0f;
    float sBottomMargin = 1.0f;
    float sLineBreak = 0.05f;
    float sChordSpace = 0.1f;
    bool fDisplaySongNumber = true;
    QString tFooterText;
    bool fCantorelleText = true;
    bool Changed = false;
    QString Path;
    QString FileError;

    // Renaming drags the contents heading along while the two are still equal.
    const QString& Title() const { return m_title; }
    void setTitle(const QString& title);

    int SongCount() const { return int(m_songs.size()); }
    int LayoutCount() const { return int(m_layouts.size()); }

    // By position (0..count-1) or by exact, case-sensitive title; a title never
    // reads as a position, even when it is made of digits.
    SongPtr Song(int position) const;
    SongPtr Song(const QString& title) const;
    void setSong(int position, SongPtr song);
    void setSong(const QString& title, SongPtr song);
    LayoutPtr Layout(int position) const;
    LayoutPtr Layout(const QString& title) const;
    void setLayout(int position, LayoutPtr layout);
    void setLayout(const QString& title, LayoutPtr layout);
    QString LayoutTitle(int position) const;

    bool SongExists(const QString& title) const;
    bool LayoutExists(const QString& title) const;

    void AddNewSong(SongPtr song);
    void AddNewLayout(LayoutPtr layout);
    void AddLayout(const QString& title);
    void RemoveSong(const QString& title);
    void RemoveLayout(const QString& title);

    const std::vector<SongPtr>& Songs() const { return m_songs; }
    const std::vector<LayoutPtr>& Layouts() const { return m_layouts; }
    // Replaces the song order (the song order tool); renumbering is the caller's.
    void setSongs(std::vector<SongPtr> songs) { m_songs = std::move(songs); }

    // --- file and links (src/model/ProjectFile.cpp, src/model/ProjectLinks.cpp) ---

    // Turns a newly constructed project into the default new songbook, with the
    // layouts of layout.tpl from the application folder as linked layouts.
    void CreateEmpty();
    void CreateEmpty(const QString& templatePath);

    // Writes the project to Path. With saveChanges the songs' working copies are
    // written (autosave); with saveLinks every linked object is pushed into its
    // source file, warnings going through ui when it is given.
    bool Save(bool saveLinks, bool saveChanges, UserInteraction* ui = nullptr);
    bool Load();

    // Answer of the handler for a link that cannot be resolved.
    enum class LinkRepair { Resolved, Skip, Cancel };
    // Called with the object kind ("song" or "layout"), its title and SharePath; the
    // handler may repair the SharePath in place (relink or unlink) or cancel.
    using UnresolvedLinkHandler =
        std::function<LinkRepair(const QString& kind, const QString& title, QString& sharePath)>;
    // Refreshes every linked layout, then every linked song, from its source file.
    // Returns false when the handler cancelled.
    bool Link(const UnresolvedLinkHandler& onUnresolved = {});

private:
    QString m_title = QStringLiteral("My Songbook");
    std::vector<SongPtr> m_songs;
    std::vector<LayoutPtr> m_layouts;
};
