/*
 * Makes songs and layouts with default contents, saves them as a project and loads a project back,
 * reporting a failed save or load as a test failure with the project's FileError.
 */
#pragma once
// Small helpers that build songbooks for the model tests.
#include "model/Paths.h"
#include "model/SbProject.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

inline SongPtr makeSong(const QString& title, const QString& text = QString(),
                        const QString& sharePath = QString())
{
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    // Only a null text gets the default, so the title One gives {\rtf1 One}; an empty string that
    // is not null stays empty.
    song->setText(text.isNull() ? QStringLiteral("{\\rtf1 %1}").arg(title) : text);
    song->SharePath = sharePath;
    return song;
}

inline LayoutPtr makeLayout(const QString& title, const QString& firstChord = QString(),
                            const QString& sharePath = QString())
{
    auto layout = std::make_shared<SbLayout>();
    layout->Title = title;
    layout->setCodedChord(0, firstChord);
    layout->SharePath = sharePath;
    return layout;
}

// Saves a project holding songs with these titles (and text "{\rtf1 <title>}").
inline void writeProject(const QString& path, const QStringList& songTitles,
                         const QStringList& layoutTitles = {})
{
    SbProject p;
    p.Path = path;
    for (const QString& t : songTitles)
        p.AddNewSong(makeSong(t));
    for (const QString& t : layoutTitles)
        p.AddNewLayout(makeLayout(t, QStringLiteral("chord of ") + t));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
}

inline SbProject loaded(const QString& path)
{
    SbProject p;
    p.Path = path;
    // EXPECT, because ASSERT needs a void function; after a failed load p is still returned.
    EXPECT_TRUE(p.Load()) << path.toStdString() << ": " << p.FileError.toStdString();
    return p;
}

} // namespace testsupport
