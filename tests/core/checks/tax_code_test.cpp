/*
 * Checks the tax-code helpers against a table of codes and their expected verdicts. It then pins
 * down the check-character routine, the message reports and which check the shared button opens.
 * Each verdict case carries a reason that is printed when the case fails, so a broken row can be
 * found without counting entries. The check-character tests pass exactly fifteen characters, the
 * part of the code that the sixteenth character is computed from.
 */
#include <gtest/gtest.h>

#include "checks/tax_code.h"

using checks::Report;
using checks::TaxCodeVerdict;

namespace {

// One verdict case: the UTF-16 literal to check, the verdict expected for it and the reason
// printed if the check disagrees.
struct TaxCodeCase {
    const char16_t* text;
    TaxCodeVerdict verdict;
    const char* why;
};

// The cases show the order of checks. A length other than sixteen gives WrongLength whatever the
// content. Sixteen characters that include a blank, an accented letter, punctuation or non-ASCII
// digits give Wrong rather than a length verdict. Letters are compared without regard to case.
const TaxCodeCase kTaxCodes[] = {
    {u"MRTMTT25D09F205Z", TaxCodeVerdict::Valid, "published example of the revenue office"},
    {u"RSSMRA80A01H501U", TaxCodeVerdict::Valid, "Mario Rossi, Roma"},
    {u"MLLSNT82P65Z404U", TaxCodeVerdict::Valid, "woman born abroad"},
    {u"RSSMRA80A01H50MM", TaxCodeVerdict::Valid, "duplicate: last digit 1 replaced by M, new check letter"},
    {u"RSSMRA80A01H5LMX", TaxCodeVerdict::Valid, "duplicate with two digits replaced"},
    {u"rssmra80a01h501u", TaxCodeVerdict::Valid, "lower case is checked in upper case"},
    {u"MrtMtt25d09f205z", TaxCodeVerdict::Valid, "mixed case"},
    {u"MRTMTT25D09F205X", TaxCodeVerdict::Wrong, "wrong 16th character"},
    {u"RSSMRA80A01H501V", TaxCodeVerdict::Wrong, "wrong 16th character"},
    {u"RSSMRA80A01H50MU", TaxCodeVerdict::Wrong, "duplicate keeping the original check letter"},
    {u"RSSMRA80A01H5011", TaxCodeVerdict::Wrong, "a digit where the check letter goes"},
    {u"RSSMRA 0A01H501U", TaxCodeVerdict::Wrong, "a blank inside"},
    {u"RSSMRA80A01H501 ", TaxCodeVerdict::Wrong, "a blank as 16th character"},
    {u"RSSMR\u00c080A01H501U", TaxCodeVerdict::Wrong, "accented letter"},
    {u"RSSMRA80-01H501U", TaxCodeVerdict::Wrong, "punctuation"},
    {u"RSSMRA\u0668\u0660A01H501U", TaxCodeVerdict::Wrong, "digits of another script have no value"},
    {u"", TaxCodeVerdict::WrongLength, "empty"},
    {u"MRTMTT25D09F205", TaxCodeVerdict::WrongLength, "fifteen characters"},
    {u"MRTMTT25D09F205ZZ", TaxCodeVerdict::WrongLength, "seventeen characters"},
    {u"00997670583", TaxCodeVerdict::WrongLength, "a firm's numeric code"},
};

}  // namespace

TEST(TaxCode, VerdictsOnPublishedCodesAndNearMisses)
{
    for (const TaxCodeCase& c : kTaxCodes) {
        const QString text = QString::fromUtf16(c.text);
        // The reason and the code itself go into the failure message, so the failing row is named
        // in the output.
        EXPECT_EQ(checks::checkTaxCode(text), c.verdict) << c.why << ": " << text.toStdString();
    }
}

// There are eight odd positions (1, 3, ..., 15) and seven even ones (2, ..., 14). Each character
// takes its value from the table for its position, and the sum modulo 26 picks a letter from A to
// Z.
TEST(TaxCode, CheckCharacterFollowsBothTables)
{
    // Fifteen "0"/"A" (odd 1, even 0): 8 odd positions give 8 -> "I".
    EXPECT_EQ(checks::taxCodeCheckCharacter(u"000000000000000"), QChar(u'I'));
    // "A" has the same value as "0" in both tables, so fifteen of them must give the same letter.
    EXPECT_EQ(checks::taxCodeCheckCharacter(u"AAAAAAAAAAAAAAA"), QChar(u'I'));
    // "Z" is 23 in odd positions and 25 in even ones: 8 * 23 + 7 * 25 = 359, 359 % 26 = 21 -> "V".
    EXPECT_EQ(checks::taxCodeCheckCharacter(u"ZZZZZZZZZZZZZZZ"), QChar(u'V'));
    // "9" is 21 in odd positions and 9 in even ones: 8 * 21 + 7 * 9 = 231, 231 % 26 = 23 -> "X".
    EXPECT_EQ(checks::taxCodeCheckCharacter(u"999999999999999"), QChar(u'X'));
    EXPECT_EQ(checks::taxCodeCheckCharacter(u"MRTMTT25D09F205"), QChar(u'Z'));
}

TEST(TaxCode, CharactersOutsideTheTablesHaveNoCheckCharacter)
{
    // Unlike checkTaxCode, the check-character routine does not fold case, so lower-case letters
    // give no result. The same holds for a blank, a tab, an accented letter, and the characters
    // just outside the ASCII digit and capital-letter ranges: "/", ":", "@" and "[".
    for (const char16_t* first15 : {u"MRTMTT25D09F20 ", u"mrtmtt25d09f205", u"MRTMTT25D09F20\u00c8", u"MRTMTT25D09F20@",
                                    u"MRTMTT25D09F20[", u"MRTMTT25D09F20/", u"MRTMTT25D09F20:", u"MRTMTT25D09F20\t"})
        EXPECT_FALSE(checks::taxCodeCheckCharacter(QStringView(first15, 15)).has_value())
            << QString::fromUtf16(first15).toStdString();
    // Fourteen characters give no result either, so the routine needs all fifteen.
    EXPECT_FALSE(checks::taxCodeCheckCharacter(u"MRTMTT25D09F20").has_value());
}

TEST(TaxCode, ReportsKeepTheWindowOpenOnlyForTheLength)
{
    // The third Report field is false only for the length warning. A valid code, even in lower
    // case, and a code with a wrong check letter both set it true.
    EXPECT_EQ(checks::taxCodeReport(QString()),
              (Report{Report::Kind::Warning,
                      QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
                      false}));
    EXPECT_EQ(checks::taxCodeReport(QStringLiteral("rssmra80a01h501u")),
              (Report{Report::Kind::Information, QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."), true}));
    EXPECT_EQ(checks::taxCodeReport(QStringLiteral("RSSMRA80A01H501A")),
              (Report{Report::Kind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO."),
                      true}));
}

// After trimming, a field made only of ASCII digits, whether one digit, eleven or sixteen, goes to
// the VAT check. An empty or blank field, letters, an inner blank, a minus sign or digits of
// another script go to the tax-code check.
TEST(TaxCodeButton, DigitsOnlyGoToTheVatCheck)
{
    using checks::TaxCodeButtonTarget;
    struct Case {
        const char16_t* field;
        TaxCodeButtonTarget target;
    };
    const Case cases[] = {
        {u"00997670583", TaxCodeButtonTarget::VatNumberCheck},
        {u"  00591801204 ", TaxCodeButtonTarget::VatNumberCheck},
        {u"1", TaxCodeButtonTarget::VatNumberCheck},
        {u"1234567890123456", TaxCodeButtonTarget::VatNumberCheck},
        {u"", TaxCodeButtonTarget::TaxCodeCheck},
        {u"   ", TaxCodeButtonTarget::TaxCodeCheck},
        {u"RSSMRA80A01H501U", TaxCodeButtonTarget::TaxCodeCheck},
        {u"0099767058A", TaxCodeButtonTarget::TaxCodeCheck},
        {u"00997 670583", TaxCodeButtonTarget::TaxCodeCheck},
        {u"-1234", TaxCodeButtonTarget::TaxCodeCheck},
        {u"\u0661\u0662\u0663", TaxCodeButtonTarget::TaxCodeCheck},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checks::taxCodeButtonTarget(QString::fromUtf16(c.field)), c.target)
            << QString::fromUtf16(c.field).toStdString();
}
