#pragma once
#include "Extensions.h"
#include "FileStamp.h"
#include "SbFont.h"
#include "SbLayout.h"
#include "SbSong.h"
#include "SetList.h"

#include <QString>
#include <functional>
#include <vector>

class UserInteraction;

// "There is not enough memory to open 'PATH'." (verb "open" or "save"): what Load,
// Save and the batch tool say when an allocation fails.
QString NotEnoughMemoryMessage(const QString& verb, const QString& path);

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
    // The file at DiskStamp.path as this project last read or wrote it: a save to
    // that path can tell whether another program has changed the file since.
    FileStamp DiskStamp;

    // Renaming drags the contents heading along while the two are still equal.
    const QString& Title() const { return m_title; }
    void setTitle(const QString& title);

    int SongCount() const { return int(m_songs.size()); }
    int LayoutCount() const { return int(m_layouts.size()); }

    // By position (0..count-1) or by exact, case-sensitive title; a title never
    // reads as a position, even when it is made of digits. A position out of range
    // or a title not found gives no object (a project from elsewhere may have no
    // layouts at all).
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
    // Removes the song and its entries in the set lists.
    void RemoveSong(const QString& title);
    void RemoveLayout(const QString& title);

    const std::vector<SongPtr>& Songs() const { return m_songs; }
    const std::vector<LayoutPtr>& Layouts() const { return m_layouts; }
    void clearSongs() { m_songs.clear(); }
    // Room for count songs, so a long list is not moved as it grows.
    void reserveSongs(std::size_t count) { m_songs.reserve(count); }
    void clearLayouts() { m_layouts.clear(); }
    // Replaces the song order (the song order tool); renumbering is the caller's.
    void setSongs(std::vector<SongPtr> songs) { m_songs = std::move(songs); }

    // The book's set lists, in the order the user keeps them (SetList.h).
    const std::vector<SetList>& SetLists() const { return m_setLists; }
    void setSetLists(std::vector<SetList> lists) { m_setLists = std::move(lists); }

    // The book-level records of the file's extension block that this program does
    // not know, in file order; saved again as they were.
    const ExtensionRecords& UnknownExtensions() const { return m_unknownExtensions; }
    void setUnknownExtensions(ExtensionRecords records)
    {
        m_unknownExtensions = std::move(records);
    }

    // --- file and links (ProjectFile.cpp, ProjectLinks.cpp) ---

    // Turns a newly constructed project into the default new songbook, with the
    // layouts of the user's copy of the layout template as linked layouts (see
    // UserTemplate.h). templatePath: a template of the caller's choice.
    void CreateEmpty();
    void CreateEmpty(const QString& templatePath);

    // Writes the project to Path through a temporary file, then replaces the file in
    // one rename. With saveChanges the songs' working copies are written (autosave);
    // with saveLinks every linked object is then pushed into its source file
    // (PushLinks). On success Changed is cleared, the project's and every layout's.
    // On failure: false, the reason in FileError, Changed kept and the file at Path
    // untouched.
    bool Save(bool saveLinks, bool saveChanges, UserInteraction* ui = nullptr);
    // Writes every linked layout, then every linked song, back into its source file,
    // each under that file's lock; every push that fails is reported through ui
    // (when given). True when all went through.
    bool PushLinks(UserInteraction* ui);
    // Reads the file at Path; on failure false with the reason in FileError (the
    // project is then partly filled and is discarded by the caller). Unlinked songs
    // own their texts; a linked song's stored copy stays a slice of the file's bytes
    // until Link() resolves it or gives it its own bytes.
    bool Load();

    // Link() meets a link it cannot resolve (no separator, source missing or without
    // the remote title) and asks the handler, which the shell connects to the link
    // information dialog. kind is the dialog's ObjectType; position is the object's
    // place in its list. The handler may relink the object (RelinkSong,
    // RelinkLayout), break the link (clear its SharePath) or leave it; Cancel stops
    // Link() at once, leaving the objects not yet reached with their stored copies.
    enum class LinkKind { Song = 0, Layout = 1 };
    enum class LinkRepair { Continue, Cancel };
    using UnresolvedLinkHandler =
        std::function<LinkRepair(SbProject& project, LinkKind kind, int position)>;
    // Refreshes every linked layout, then every linked song, from its source file.
    // Without a handler unresolved links are left as they are. Returns false when
    // the handler cancelled.
    bool Link(const UnresolvedLinkHandler& onUnresolved = {});

    // Puts source, an object of the project file sourcePath, in the place of the
    // object at position: it takes that object's title (a song also its number)
    // and becomes a link to its own title in sourcePath.
    void RelinkSong(int position, const SongPtr& source, const QString& sourcePath);
    void RelinkLayout(int position, const LayoutPtr& source, const QString& sourcePath);

private:
    bool loadFile();
    bool saveFile(bool saveLinks, bool saveChanges, UserInteraction* ui);

    QString m_title = QStringLiteral("My Songbook");
    std::vector<SongPtr> m_songs;
    std::vector<LayoutPtr> m_layouts;
    ExtensionRecords m_unknownExtensions;
    std::vector<SetList> m_setLists;

    // Set list entries of the song object from play that song instead (relinking
    // puts another object in its place); to null, the entries go.
    void replaceInSetLists(const SbSong* from, const SongPtr& to);
};
