/*
 * Tests how a new song is named, checked and added, and how the two dialogs hand over their
 * choices. The name rules are tried directly on a project first and then through the dialog's OK
 * button. The tests built on the editor fixture follow the result further: the chosen layout and
 * key become marker text, and the marker rules insert that into the editor, colour it and announce
 * the layout.
 */
#include "EditorFixture.h"
#include "editor/NewSong.h"
#include "editor/ui/frmInsertMarker.h"
#include "editor/ui/frmNewSong.h"
#include "model/SbProject.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The project has Layout1 and Layout2 whatever songs are asked for, so tests can name either.
SbProject projectWith(std::initializer_list<const char*> songs)
{
    SbProject p;
    for (const char* layout : {"Layout1", "Layout2"})
        p.AddLayout(QString::fromUtf8(layout));
    for (const char* title : songs) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QString::fromUtf8(title));
        p.AddNewSong(s);
    }
    return p;
}

TEST(NewSong, DefaultNameAndChecks)
{
    const SbProject p = projectWith({"Song1", "song2"});
    EXPECT_EQ(newsong::defaultName(p), QStringLiteral("Song3"));
    struct Case
    {
        const char* name;
        const char* message; // empty: accepted
    } cases[] = {
        {"", "You must enter a name for your song."},
        {"SONG1", "This project already contains a song titled 'Song1'."},
        {"Song3", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(newsong::check(p, {QString::fromUtf8(c.name), {}, {}}).message,
                  QString::fromUtf8(c.message))
            << c.name;
    // The character U+4E00 lies outside Windows-1252. The field returned is the object name of the
    // dialog's name box, by which the problem can be tied to a widget.
    EXPECT_EQ(newsong::check(p, {QStringLiteral("\u4E00"), {}, {}}).field,
              QStringLiteral("txtSongName"));
}

TEST(NewSong, DialogRefusesADuplicateAndKeepsItsValues)
{
    const SbProject p = projectWith({"Song1"});
    ScriptedInteraction ui;
    frmNewSong dialog(p, ui);
    dialog.setDefaultName(newsong::defaultName(p));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtSongName"))->text(),
              QStringLiteral("Song2"));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cmbLayout"))->currentText(),
              QStringLiteral("Layout1"));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cmbKey"))->currentText(),
              QStringLiteral("C"));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cmbKey"))->count(), 12);

    dialog.setValues(
        {QStringLiteral("song1"), QStringLiteral("Layout2"), QStringLiteral("B flat")});
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("This project already contains a song titled 'Song1'."));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    // Rejected is also the result of a dialog that was never closed, so this shows that OK did not
    // accept. The values must survive the refusal, so that only the name needs changing before the
    // second click.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.values().keyName, QStringLiteral("B flat"));

    dialog.findChild<QLineEdit*>(QStringLiteral("txtSongName"))->setText(QStringLiteral("New one"));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

class NewSongText : public EditorTest
{
};

// What Songs → Add new does after the dialog: the song, then its first marker.
TEST_F(NewSongText, StartsWithTheLayoutMarkerInBlue)
{
    SbProject p = projectWith({});
    struct Case
    {
        const char* key;
        const char* text;
    } cases[] = {{"B flat", "{Bb Layout1}"}, {"C", "{C  Layout1}"}};
    for (const Case& c : cases) {
        // The key is part of the title, so the second case does not collide with the song that the
        // first one left in the same project.
        const newsong::Values v{QStringLiteral("S %1").arg(QString::fromUtf8(c.key)),
                                QStringLiteral("Layout1"), QString::fromUtf8(c.key)};
        ASSERT_TRUE(newsong::check(p, v).ok());
        const SongPtr song = newsong::addSong(p, v);
        EXPECT_TRUE(p.Changed);
        EXPECT_EQ(p.Song(v.name), song);
        load("");
        rules.insertLayoutMarker(newsong::markerText(v));
        EXPECT_EQ(text(), QString::fromUtf8(c.text));
        EXPECT_EQ(colorAt(0), kBlue);
        // The key takes two places, with a blank after the single letter C, so both markers are 12
        // characters long and index 11 is the closing bracket in each. The typed x lands at 12.
        EXPECT_EQ(colorAt(11), kBlue);
        type("x"); // typing after it takes the song colour
        EXPECT_EQ(colorAt(12), kGreen);
    }
}

TEST_F(NewSongText, InsertMarkerDialogSwitchesTheGridAtOnce)
{
    const SbProject p = projectWith({});
    frmInsertMarker dialog(p);
    dialog.setValues({QStringLiteral("Layout2"), QStringLiteral("E flat")});
    // The dialog takes the key by its long name, while the marker holds the short form: E flat
    // becomes Eb.
    EXPECT_EQ(ascii(dialog.markerText()), QStringLiteral("{Eb Layout2}"));
    load("{C  Layout1}abc^");
    std::pair<QString, QString> shown;
    QObject::connect(&rules, &MarkerEditing::layoutInForce,
                     [&](const QString& t, const QString& k) {
                         shown = {t, k};
                     });
    rules.insertLayoutMarker(dialog.markerText());
    // The caret ends up behind the new marker, which is now the one in force, so the signal must
    // come from the insertion itself without a caret move by the user. It gives the key by its
    // long name again.
    EXPECT_EQ(shown, std::make_pair(QStringLiteral("Layout2"), QStringLiteral("E flat")));
}

} // namespace
