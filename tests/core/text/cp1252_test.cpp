/*
 * Checks the single-byte code page conversion and the text helpers. encode and decode must be
 * exact inverses over every byte value, and named characters must map to their known bytes.
 * trimmed drops blanks and control characters at both ends, and the case helpers change ASCII
 * letters only.
 */
#include <gtest/gtest.h>

#include "text/cp1252.h"
#include "text/text_rules.h"

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    // Building all 256 byte values and requiring encode(decode(x)) == x shows that every byte
    // decodes to a character that encodes back to the same byte.
    for (int b = 0; b < 256; ++b) all.append(char(b));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, KnownCharacters)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("S\u00ec"), QByteArray("\x53\xEC")},
        {QStringLiteral("Modalit\u00e0"), QByteArray("Modalit\xE0")},
        {QStringLiteral("\u20ac 5"), QByteArray("\x80 5")},
        {QStringLiteral("\u201cvirgolette\u201d"), QByteArray("\x93virgolette\x94")},
        {QStringLiteral("\u0152\u0178\u2122"), QByteArray("\x8C\x9F\x99")},
        // Characters the code page cannot hold become "?"; a surrogate pair is one character.
        {QStringLiteral("\u0394x\U0001F600"), QByteArray("?x?")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::encode(c.text), c.bytes) << c.text.toStdString();
    }
    EXPECT_EQ(cp1252::decode(QByteArray("\x80\xE0\x9F")), QStringLiteral("\u20ac\u00e0\u0178"));
}

TEST(TextRules, TrimAndAsciiCase)
{
    EXPECT_EQ(text::trimmed(QStringLiteral(" \t\r\n abc d \x01")), QStringLiteral("abc d"));
    EXPECT_EQ(text::upperAscii(QStringLiteral("rm \u00e0\u00e8z")), QStringLiteral("RM \u00e0\u00e8Z"));
    EXPECT_EQ(text::lowerAscii(QStringLiteral("ROSSI \u00c0")), QStringLiteral("rossi \u00c0"));
}
