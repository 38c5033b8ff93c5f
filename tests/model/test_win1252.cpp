/*
 * Checks the Windows-1252 conversions both ways: every byte value survives the trip to Unicode and
 * back, and text outside the code page is reported through a flag, a character or a ready-made
 * phrase.
 */
#include "model/Win1252.h"

#include <gtest/gtest.h>

TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = win1252::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x8B), QChar(0x2039));
    // Windows-1252 assigns no character to 0x81, so it maps to the code point of the same value,
    // which keeps the round trip lossless.
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    bool ok = false;
    EXPECT_EQ(win1252::fromUnicode(text, &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Win1252, UnencodableIsReported)
{
    // Starts as true, so the check proves that the call cleared it.
    bool ok = true;
    win1252::fromUnicode(QStringLiteral("a\u4e2d"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(win1252::firstUnencodable(QStringLiteral("ab\u4e2dc")), QChar(0x4e2d));
}

TEST(Win1252, DescribesTheFirstUnencodableCharacterWhole)
{
    EXPECT_EQ(win1252::describeUnencodable(QStringLiteral("caf\u00e9")), QString());
    EXPECT_EQ(win1252::describeUnencodable(QStringLiteral("a\u4e2db")),
              QStringLiteral("the character '\u4e2d' (U+4E2D)"));
    // A character outside the basic plane is named whole, not by half of its pair.
    EXPECT_EQ(win1252::describeUnencodable(QStringLiteral("x\U0001F3B8")),
              QStringLiteral("the character '\U0001F3B8' (U+1F3B8)"));
    EXPECT_EQ(win1252::describeUnencodable(QStringLiteral("\u2028")),
              QStringLiteral("the character U+2028"));
}
