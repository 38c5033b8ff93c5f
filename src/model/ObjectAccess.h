/*
 * The type of the song or layout passed picks the overload at compile time, so the template
 * LinkPush::push needs no branch on the kind.
 */
#pragma once
// Overloads that let the link code treat songs and layouts alike.
#include "SbProject.h"

namespace objectaccess {

inline const QString& titleOf(const SbSong& s)
{
    return s.Title();
}
// Refers to the layout's own field: copy it before setTitleOf if the old title is needed later.
inline const QString& titleOf(const SbLayout& l)
{
    return l.Title;
}
inline void setTitleOf(SbSong& s, const QString& title)
{
    s.setTitle(title);
}
inline void setTitleOf(SbLayout& l, const QString& title)
{
    l.Title = title;
}

// The unnamed pointer is never read; its type alone selects songs over layouts.
inline SongPtr find(const SbProject& p, const QString& title, const SongPtr&)
{
    return p.Song(title);
}
inline LayoutPtr find(const SbProject& p, const QString& title, const LayoutPtr&)
{
    return p.Layout(title);
}
inline void put(SbProject& p, const QString& title, const SongPtr& s)
{
    p.setSong(title, s);
}
// title is the one used in p and may differ from l's own: LinkPush::push calls this before
// renaming the object.
inline void put(SbProject& p, const QString& title, const LayoutPtr& l)
{
    p.setLayout(title, l);
}

} // namespace objectaccess
