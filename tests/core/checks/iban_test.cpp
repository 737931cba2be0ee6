/*
 * Tests the IBAN checks: ibanReport trims the text, accepts lower case, demands 27 characters and
 * then reports the rearranged number's check as valid or wrong, while ibanRemainder gives the
 * remainder modulo 97 of that rearranged number. Valid IBANs of other lengths fail on length
 * alone, and so does any text with spaces inside.
 */
#include <gtest/gtest.h>

#include "checks/iban.h"

using checks::Report;

namespace {

const Report kValid{Report::Kind::Information, QStringLiteral("L'IBAN digitato \u00e8 VALIDO."), true};
const Report kWrong{Report::Kind::Warning, QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!"), true};
const Report kLength{Report::Kind::Warning,
                     QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), false};

}  // namespace

TEST(Iban, ReportsOnPublishedIbansAndNearMisses)
{
    struct Case {
        const char16_t* text;
        Report report;
        const char* why;
    };
    // Wrong characters of any kind, accented letters and digits of other scripts included, give
    // the same warning as a wrong check.
    const Case cases[] = {
        {u"IT60X0542811101000000123456", kValid, "published Italian example"},
        {u"it60x0542811101000000123456", kValid, "lower case"},
        {u"  IT60X0542811101000000123456 ", kValid, "trimmed first"},
        {u"IT06X0542811101000000123456", kWrong, "check digits swapped"},
        {u"IT60X0542811101000000123457", kWrong, "last digit changed"},
        {u"IT60X054281110100000012345-", kWrong, "punctuation"},
        {u"IT60X054281110100000012345\u00c8", kWrong, "accented letter"},
        {u"+T60X0542811101000000123456", kWrong, "a sign"},
        {u"IT60X0542811101000000\u0661\u0662\u0663\u0664\u0665\u0666", kWrong, "digits of another script"},
        {u"GB82WEST12345698765432", kLength, "valid British IBAN of 22 characters"},
        {u"DE89370400440532013000", kLength, "valid German IBAN of 22 characters"},
        {u"IT60 X054 2811 1010 0000 0123 456", kLength, "typed in groups"},
        {u"", kLength, "empty"},
    };
    // Length is judged after trimming, so the grouped form fails on its inner spaces before its
    // digits are checked.
    for (const Case& c : cases) EXPECT_EQ(checks::ibanReport(QString::fromUtf16(c.text)), c.report) << c.why;
}

TEST(Iban, RemainderOfTheRearrangedNumber)
{
    struct Case {
        const char16_t* text;
        std::int32_t remainder;
    };
    // A valid IBAN leaves remainder 1 and swapped check digits leave 44; a leading IBAN word in
    // either case is dropped, while the ! and the tab make the remainder 0, as do IBAN alone and
    // 00.
    const Case cases[] = {
        {u"IT60X0542811101000000123456", 1},
        {u"GB82WEST12345698765432", 1},
        {u"DE89370400440532013000", 1},
        {u"IT06X0542811101000000123456", 44},
        // Spaces count for the length only; they are removed before the remainder.
        {u"IT60 X0542811101000000123456", 1},
        {u"IBAN IT60X0542811101000000123456", 1},
        {u"iban it60x0542811101000000123456", 1},
        // "00" moved to the end gives the number 0.
        {u"00", 0},
        // "AB" stays as it is: "1011" = 10 * 97 + 41.
        {u"AB", 41},
        {u"IT60X0542811101000000123456!", 0},
        {u"IT60X0542811101000000123456\t", 0},
        {u"IBAN", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checks::ibanRemainder(QString::fromUtf16(c.text)), c.remainder)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Iban, LongDigitStringsStayWithinThirtyTwoBits)
{
    // 27 "Z" give 54 digits "35", 40 nines 40 digits: the piecewise remainder equals the remainder
    // of the whole number, worked out here one digit pair or digit at a time.
    std::int32_t expected = 0;
    // Each Z is the two digits 35, hence times 100 per step; the remainder stays below 97, so r *
    // 100 + 35 stays under 9735.
    for (int i = 0; i < 27; ++i) expected = (expected * 100 + 35) % 97;
    // Moving the first four characters to the end leaves a run of equal characters unchanged, so
    // the expected value needs no rearranging.
    EXPECT_EQ(checks::ibanRemainder(QString(27, u'Z')), expected);
    // Forty nines are a number far beyond 64 bits, so only a stepwise remainder can give it.
    EXPECT_EQ(checks::ibanRemainder(QString(40, u'9')), [] {
        std::int32_t r = 0;
        for (int i = 0; i < 40; ++i) r = (r * 10 + 9) % 97;
        return r;
    }());
}
