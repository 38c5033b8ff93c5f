// A bare QTextEdit under the song editor's marker rules, for widget tests.
#pragma once
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/ui/MarkerEditing.h"
#include "model/BgrColor.h"
#include "support/MarkerAscii.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

class EditorTest : public ::testing::Test
{
protected:
    // Colours are numbers in the order blue, green, red from the high byte down, so 0x0000FF is
    // red and 0xFF0000 blue.
    static constexpr uint32_t kGreen = 0x008000;
    static constexpr uint32_t kRed = 0x0000FF;
    static constexpr uint32_t kBlue = 0xFF0000;

    QTextEdit edit;
    ScriptedInteraction ui;
    // Declared after the widget and the scripted answers it is built on, so it is created last and
    // destroyed first.
    MarkerEditing rules{&edit, ui};

    EditorTest()
    {
        edit.resize(400, 300);
        rules.setDefaultColor(kGreen);
    }

    // Loads the song (ASCII markers), coloured as the editor shows it, with the
    // caret at ^ (or the end).
    void load(const char* text)
    {
        // The caret index is taken before the ^ is removed, so x[Am]^y gives 5, the place just
        // before the y. The whole text is made green first and the markers coloured after it, as
        // the other order would paint over them. Clearing the history last keeps the load from
        // counting as an undo step.
        QString s = QString::fromUtf8(text);
        const int caret = int(s.indexOf(QLatin1Char('^')));
        s.remove(QLatin1Char('^'));
        edit.setPlainText(markers(s));
        QTextCursor all(edit.document());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setForeground(colorFromBgr(kGreen));
        all.mergeCharFormat(f);
        markup::colorMarkers(edit.document());
        rules.history().clear();
        placeCaret(caret < 0 ? int(s.size()) : caret);
    }
    // Without an anchor both ends fall on pos and nothing is selected.
    void placeCaret(int pos, int anchor = -1)
    {
        QTextCursor c = edit.textCursor();
        c.setPosition(anchor < 0 ? pos : anchor);
        c.setPosition(pos, QTextCursor::KeepAnchor);
        edit.setTextCursor(c);
    }
    QString text() const { return ascii(markup::plainText(edit.document())); }
    int caret() const { return edit.textCursor().position(); }
    uint32_t colorAt(int pos) const
    {
        QTextCursor c(edit.document());
        // A cursor reports the format of the character before it, so the one at pos is read from
        // pos + 1.
        c.setPosition(pos + 1);
        return bgrFromColor(c.charFormat().foreground().color());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&edit, k, mods);
    }
    void type(const char* s) { QTest::keyClicks(&edit, QString::fromUtf8(s)); }
};
