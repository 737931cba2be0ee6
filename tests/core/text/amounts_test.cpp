/*
 * Pins down the amount field's text rules. normalise turns typed text into a comma-decimal form
 * with at least two and at most four decimals, and turns anything unreadable into 0,00.
 * acceptsCharacter filters keystrokes. parse reads text as a double or as nothing. format writes a
 * double back in the same normal form.
 */
#include <gtest/gtest.h>

#include "text/amounts.h"

TEST(Amounts, NormalFormOfTypedAmounts)
{
    struct Case {
        const char* typed;
        const char* normal;
    };
    // Anything that is not digits with at most one comma, an optional sign and surrounding blanks
    // comes out as 0,00. For example "1.250,00" fails because of the dot. A value that rounds to
    // zero loses its sign, as -0,00001 shows.
    const Case cases[] = {
        {"1250", "1250,00"},
        {",5", "0,50"},
        {"12,5", "12,50"},
        {"12,50", "12,50"},
        {"3,14159", "3,1416"},
        {"3,1416", "3,1416"},
        {"3,141", "3,141"},
        {"0,00005", "0,0001"},   // the fifth decimal rounds half up
        {"0,00004", "0,00"},
        {"9,99995", "10,00"},    // rounding carries into the units
        {"99999,99999", "100000,00"},
        {"", "0,00"},
        {"   ", "0,00"},
        {",", "0,00"},
        {"5,", "5,00"},
        {"007", "7,00"},
        {"0,0", "0,00"},
        {"  42  ", "42,00"},
        {"abc", "0,00"},         // pasted letters
        {"12a", "0,00"},
        {"1.250,00", "0,00"},    // no thousands separator
        {"1,2,3", "0,00"},
        {"+5", "5,00"},
        {"-5", "-5,00"},         // a negative amount keeps its value
        {"-0,00001", "0,00"},
        {"123456789012345", "123456789012345,00"},
    };
    // Streaming the typed text names the failing row in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(amounts::normalise(QString::fromLatin1(c.typed)), QString::fromLatin1(c.normal)) << c.typed;
}

TEST(Amounts, NormalFormIsStable)
{
    // Normalising a text that is already normal must return it unchanged, so saving a field twice
    // cannot drift. The set covers padding, rounding, empty, invalid and negative input.
    for (const char* typed : {"1250", ",5", "3,14159", "", "x", "-2,3"}) {
        const QString once = amounts::normalise(QString::fromLatin1(typed));
        EXPECT_EQ(amounts::normalise(once), once) << typed;
    }
}

TEST(Amounts, AcceptedCharacters)
{
    // Only the ten digits and the comma pass the keystroke filter. Sign and dot are refused here
    // even though normalise and parse accept a leading sign.
    for (const QChar c : QStringLiteral("0123456789,")) EXPECT_TRUE(amounts::acceptsCharacter(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral(".-+ aZ\u20ac")) EXPECT_FALSE(amounts::acceptsCharacter(c)) << int(c.unicode());
}

TEST(Amounts, ReadAsNumbers)
{
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // parse yields nothing for two commas, a dot, letters, or text with no digit at all, as the
    // lone comma shows; surrounding blanks are ignored.
    const Case cases[] = {
        {"1500,00", 1500.0}, {" 12,5 ", 12.5}, {"0,125", 0.125}, {",5", 0.5}, {"7", 7.0}, {"-2,5", -2.5},
        {"1,2,3", std::nullopt}, {"1.500,00", std::nullopt}, {"12a", std::nullopt}, {"", std::nullopt},
        {",", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(amounts::parse(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(Amounts, SumsInTheFormOfAnAmountField)
{
    // format keeps up to four decimals and pads to two: 1512.625 keeps its three, 15.5 gains a
    // zero and 2.71828 rounds to 2,7183.
    EXPECT_EQ(amounts::format(1512.625), QStringLiteral("1512,625"));
    EXPECT_EQ(amounts::format(15.5), QStringLiteral("15,50"));
    EXPECT_EQ(amounts::format(0), QStringLiteral("0,00"));
    EXPECT_EQ(amounts::format(0.1 + 0.2), QStringLiteral("0,30"));  // binary noise rounded away
    EXPECT_EQ(amounts::format(123456789012345.0), QStringLiteral("123456789012345,00"));
    EXPECT_EQ(amounts::format(2.71828), QStringLiteral("2,7183"));
}
