/*
 * Keeps the project's songs and layouts in two ordered lists of shared pointers, reached by
 * zero-based position or by exact title. Title searches run from the front and stop at the first
 * match, so among equal titles the earliest entry is found, replaced or removed. They dereference
 * the entries they pass, so the lists must not hold null.
 */
#include "SbProject.h"

#include "base/Translate.h"

#include <algorithm>

// The fonts' descriptions are stored in the file in English; the Book setup
// dialog shows them translated (context "SbFont").
SbProject::SbProject()
{
    DefaultSongFont.Description =
        QString::fromLatin1(QT_TRANSLATE_NOOP("SbFont", "Default font for new songs"));
    ContentsHeadingFont.Description =
        QString::fromLatin1(QT_TRANSLATE_NOOP("SbFont", "Contents heading font"));
    ContentsFont.Description = QString::fromLatin1(QT_TRANSLATE_NOOP("SbFont", "Contents font"));
    TitleFont.Description = QString::fromLatin1(QT_TRANSLATE_NOOP("SbFont", "Song title font"));
    ChordFont.Description = QString::fromLatin1(QT_TRANSLATE_NOOP("SbFont", "Chord font"));
}

void SbProject::setTitle(const QString& title)
{
    // Compared before m_title changes: a contents heading equal to the old title follows the new
    // one, while a heading that differs stays.
    if (m_title == tTOCHeading)
        tTOCHeading = title;
    m_title = title;
}

// Reads Title as a plain field, which suits layouts; songs expose Title() as a method and so have
// their own loops.
template <typename Ptr> static Ptr findByTitle(const std::vector<Ptr>& list, const QString& title)
{
    for (const Ptr& p : list)
        if (p->Title == title)
            return p;
    return nullptr;
}

SongPtr SbProject::Song(int position) const
{
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    return position >= 0 && size_t(position) < m_songs.size() ? m_songs[size_t(position)] : nullptr;
}

SongPtr SbProject::Song(const QString& title) const
{
    for (const SongPtr& s : m_songs)
        if (s->Title() == title)
            return s;
    return nullptr;
}

void SbProject::setSong(int position, SongPtr song)
{
    // Unlike the getter, at() throws std::out_of_range for a bad position, negative ones included.
    m_songs.at(size_t(position)) = std::move(song);
}

void SbProject::setSong(const QString& title, SongPtr song)
{
    for (SongPtr& s : m_songs)
        if (s->Title() == title) {
            // Reached only on a match; with an unknown title the list stays unchanged.
            s = std::move(song);
            return;
        }
}

LayoutPtr SbProject::Layout(int position) const
{
    return position >= 0 && size_t(position) < m_layouts.size() ? m_layouts[size_t(position)]
                                                                : nullptr;
}
LayoutPtr SbProject::Layout(const QString& title) const
{
    return findByTitle(m_layouts, title);
}

void SbProject::setLayout(int position, LayoutPtr layout)
{
    m_layouts.at(size_t(position)) = std::move(layout);
}

void SbProject::setLayout(const QString& title, LayoutPtr layout)
{
    for (LayoutPtr& l : m_layouts)
        if (l->Title == title) {
            l = std::move(layout);
            return;
        }
}

QString SbProject::LayoutTitle(int position) const
{
    const LayoutPtr layout = Layout(position);
    return layout ? layout->Title : QString();
}

bool SbProject::SongExists(const QString& title) const
{
    return Song(title) != nullptr;
}
bool SbProject::LayoutExists(const QString& title) const
{
    return Layout(title) != nullptr;
}

void SbProject::AddNewSong(SongPtr song)
{
    m_songs.push_back(std::move(song));
    // Set after the push, so indexes count from 1: the first song gets 1, though its position is
    // 0.
    m_songs.back()->setSongIndex(int16_t(m_songs.size()));
}

void SbProject::AddNewLayout(LayoutPtr layout)
{
    m_layouts.push_back(std::move(layout));
}

void SbProject::AddLayout(const QString& title)
{
    auto layout = std::make_shared<SbLayout>();
    layout->Title = title;
    m_layouts.push_back(std::move(layout));
}

void SbProject::RemoveSong(const QString& title)
{
    auto it = std::find_if(m_songs.begin(), m_songs.end(),
                           [&](const SongPtr& s) { return s->Title() == title; });
    if (it != m_songs.end())
        m_songs.erase(it);
}

void SbProject::RemoveLayout(const QString& title)
{
    auto it = std::find_if(m_layouts.begin(), m_layouts.end(),
                           [&](const LayoutPtr& l) { return l->Title == title; });
    // erase() must not be given end(), so an unknown title removes nothing.
    if (it != m_layouts.end())
        m_layouts.erase(it);
}
