/*
 * Tests the credit card checks: cardTypeCode runs the Luhn check on the digits among the first 20
 * characters and, when it passes, gives a code from the first digit, cardTypeName turns code and
 * number into a family name or none, and paymentCardReport builds the message for a trimmed
 * number. Codes are checked on test numbers of each family, on Luhn-valid numbers no family starts
 * with, and on Luhn failures, empty text and letters. The reports cover valid numbers, numbers
 * without a family, wrong numbers and blank text.
 */
#include <gtest/gtest.h>

#include "checks/payment_card.h"

using checks::Report;

namespace {

// The warning shared by Luhn failures and by Luhn-valid numbers that get no type name.
const QString kWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.");

// The Information report for a valid number: the number and the type name, the two sentences split
// by two CR LF.
Report valid(const QString& number, const QString& type)
{
    return {Report::Kind::Information,
            QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\n") +
                QStringLiteral("La carta di credito \u00e8 del tipo ") + type + QStringLiteral("."),
            true};
}

}  // namespace

TEST(PaymentCard, TypeCodesOfTestNumbers)
{
    struct Case {
        const char* number;
        int code;
        const char* type;  // nullptr: no type named
    };
    // A Luhn-valid number gets its first digit minus 2: 4 gives 2, 3 gives 1, 0 gives -2; a
    // leading 2 gives 0, the same code as a Luhn failure.
    const Case cases[] = {
        {"4111111111111111", 2, "Visa"},
        {"4012888888881881", 2, "Visa"},
        {"4222222222222", 2, "Visa"},
        {"5555555555554444", 3, "MasterCard"},
        {"5105105105105100", 3, "MasterCard"},
        {"6011111111111117", 4, "Discover"},
        {"6011000990139424", 4, "Discover"},
        {"378282246310005", 1, "American Express"},
        {"371449635398431", 1, "American Express"},
        {"343434343434343", 1, "American Express"},
        {"30569309025904", 1, "Diner's Club / Carte Blanche"},
        {"36227206271667", 1, "Diner's Club / Carte Blanche"},
        {"38520000023237", 1, "Diner's Club / Carte Blanche"},
        {"3530111333300000", 1, "JCB"},
        {"3566002020360505", 1, "JCB"},
        {"3111111111111113", 1, "JCB"},
        {"3311111111111111", 1, "JCB"},
        {"3211111111111112", 1, nullptr},
        {"3911111111111115", 1, nullptr},
        // Luhn-valid, but no card family starts with these digits.
        {"2223003122003222", 0, nullptr},
        {"7111111111111114", 5, nullptr},
        {"0000000000000000", -2, nullptr},
        {"1111111111111117", -1, nullptr},
        {"8111111111111112", 6, nullptr},
        {"9111111111111110", 7, nullptr},
        // Luhn failures.
        {"4111111111111112", 0, nullptr},
        {"378282246310006", 0, nullptr},
        {"", 0, nullptr},
        {"abc", 0, nullptr},
    };
    for (const Case& c : cases) {
        const QString number = QString::fromLatin1(c.number);
        EXPECT_EQ(checks::cardTypeCode(number), c.code) << c.number;
        // The name needs the number as well as the code: code 1 numbers are told apart by their
        // second digit, 4 and 7 American Express, 0, 6 and 8 Diner's Club, 1, 3 and 5 JCB, 2 and 9
        // no name.
        const std::optional<QString> type = checks::cardTypeName(checks::cardTypeCode(number), number);
        if (c.type)
            EXPECT_EQ(type, QString::fromLatin1(c.type)) << c.number;
        else
            EXPECT_FALSE(type.has_value()) << c.number;
    }
}

TEST(PaymentCard, OnlyTheDigitsAmongTheFirstTwentyCharactersCount)
{
    // 20 digits that pass on their own.
    const QString twenty = QStringLiteral("41111111111111111115");
    // Stops the test if the 20-digit base number itself fails.
    ASSERT_EQ(checks::cardTypeCode(twenty), 2);
    // Further digits are never read, whether they would make the whole number pass or fail.
    EXPECT_EQ(checks::cardTypeCode(twenty + QStringLiteral("5")), 2);
    // Ten more zeros change nothing, since only the first 20 characters are read.
    EXPECT_EQ(checks::cardTypeCode(twenty + QStringLiteral("0000000000")), 2);
    // These 21 digits pass as a whole, but their first 20 do not.
    EXPECT_EQ(checks::cardTypeCode(QStringLiteral("41111111111111111116") + QStringLiteral("6")), 0);
    // Blanks and other characters among the first 20 are skipped.
    EXPECT_EQ(checks::cardTypeCode(QStringLiteral("4111 1111 1111 1111")), 2);
    // 4111-1111-1111-1111 is 19 characters, so all 16 digits count; with two blanks between groups
    // the text is 22 characters and the first 20 hold only 14 digits.
    EXPECT_EQ(checks::cardTypeCode(QStringLiteral("4111-1111-1111-1111")), 2);
    // Here the last group falls partly beyond the first 20 characters: 41111111111111 is judged.
    EXPECT_EQ(checks::cardTypeCode(QStringLiteral("4111  1111  1111  1111")), 0);
}

TEST(PaymentCard, Reports)
{
    struct Case {
        const char16_t* text;
        Report report;
    };
    // Valid numbers with a family name get the valid report, code 1 numbers without a name get a
    // None report with no text, Luhn failures and codes without a name such as 0 or 5 get the
    // wrong-number warning, and empty or blank text gets its own warning with the flag false.
    const Case cases[] = {
        {u"4111111111111111", valid(QStringLiteral("4111111111111111"), QStringLiteral("Visa"))},
        {u" 378282246310005 ", valid(QStringLiteral("378282246310005"), QStringLiteral("American Express"))},
        {u"3530111333300000", valid(QStringLiteral("3530111333300000"), QStringLiteral("JCB"))},
        {u"5555555555554444", valid(QStringLiteral("5555555555554444"), QStringLiteral("MasterCard"))},
        {u"6011111111111117", valid(QStringLiteral("6011111111111117"), QStringLiteral("Discover"))},
        {u"30569309025904", valid(QStringLiteral("30569309025904"), QStringLiteral("Diner's Club / Carte Blanche"))},
        // The whole trimmed text is repeated in the message, though only 20 characters were judged.
        {u"411111111111111111155", valid(QStringLiteral("411111111111111111155"), QStringLiteral("Visa"))},
        {u"3911111111111115", {Report::Kind::None, QString(), true}},
        {u"3211111111111112", {Report::Kind::None, QString(), true}},
        {u"4111111111111112", {Report::Kind::Warning, kWrong, true}},
        {u"2223003122003222", {Report::Kind::Warning, kWrong, true}},
        {u"7111111111111114", {Report::Kind::Warning, kWrong, true}},
        {u"abc", {Report::Kind::Warning, kWrong, true}},
        {u"",
         {Report::Kind::Warning,
          QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                         "controllo."),
          false}},
        {u"   ",
         {Report::Kind::Warning,
          QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
                         "controllo."),
          false}},
    };
    for (const Case& c : cases) {
        const Report r = checks::paymentCardReport(QString::fromUtf16(c.text));
        EXPECT_EQ(r, c.report) << r.text.toStdString();
    }
}
