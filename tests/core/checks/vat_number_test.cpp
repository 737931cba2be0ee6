/*
 * Checks the VAT-number report, the check-digit routine and the office-name table. Reports are
 * compared whole: kind, text and the third flag together, against texts built once at the top. As
 * the case reasons show, the office named in a valid report comes from the eighth to tenth digits;
 * for example, 00997670583 gives office 058.
 */
#include <gtest/gtest.h>

#include "checks/vat_number.h"

using checks::Report;

namespace {

// The expected texts for a wrong number and for a wrong length. The CR LF pairs are part of the
// message being compared.
const QString kWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");

// Builds the expected report for a valid number that names the given office. The all-zero number
// is checked with an empty name.
Report valid(const QString& office)
{
    return {Report::Kind::Information,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                           "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                office + QStringLiteral("."),
            true};
}

}  // namespace

TEST(VatNumber, ReportsOnPublishedNumbersAndNearMisses)
{
    struct Case {
        const char16_t* text;
        Report report;
        const char* why;
    };
    // Length is tested on the raw, untrimmed text, so a trailing blank gives the length warning
    // with the flag false. Eleven characters that include a letter or a blank give the
    // wrong-number warning with the flag true.
    const Case cases[] = {
        {u"00997670583", valid(QStringLiteral("Roma 1")), "office 058"},
        {u"00591801204", valid(QStringLiteral("Bologna 2")), "office 120"},
        {u"00488410010", valid(QStringLiteral("Torino")), "office 001"},
        {u"00905811006", valid(QStringLiteral("Roma 2")), "office 100"},
        {u"00743110157", valid(QStringLiteral("Milano 1")), "office 015"},
        {u"00000000000", valid(QString()), "sum 0, office 000 has no name"},
        {u"00997670584", {Report::Kind::Warning, kWrong, true}, "last digit changed"},
        {u"00591801205", {Report::Kind::Warning, kWrong, true}, "last digit changed"},
        {u"09997670583", {Report::Kind::Warning, kWrong, true}, "first digit changed"},
        {u"0099767O583", {Report::Kind::Warning, kWrong, true}, "letter O in place of a zero"},
        {u"0099767 583", {Report::Kind::Warning, kWrong, true}, "blank inside"},
        {u"00997670583 ", {Report::Kind::Warning, kLength, false}, "not trimmed: twelve characters"},
        {u"0099767058", {Report::Kind::Warning, kLength, false}, "ten digits"},
        {u"", {Report::Kind::Warning, kLength, false}, "empty"},
        {u"0000000000000000", {Report::Kind::Warning, kLength, false}, "sixteen digits"},
    };
    for (const Case& c : cases) {
        const Report r = checks::vatNumberReport(QString::fromUtf16(c.text));
        EXPECT_EQ(r, c.report) << c.why << ": " << r.text.toStdString();
    }
}

TEST(VatNumber, CheckDigitDoublesTheEvenPositions)
{
    // Even positions 7 -> 14 -> 1 + 4 = 5 each: 5 * 5 = 25, check digit 5.
    EXPECT_EQ(checks::vatCheckDigit(u"0707070707"), 5);
    // Odd positions add as they are: 9 * 5 = 45, check digit 5.
    EXPECT_EQ(checks::vatCheckDigit(u"9090909090"), 5);
    EXPECT_EQ(checks::vatCheckDigit(u"0000000000"), 0);
    // Odd positions add 0 + 9 + 7 + 7 + 5 = 28. Even positions hold 0, 9, 6, 0 and 8; doubled they
    // are 0, 18, 12, 0 and 16, which digit-sum to 0 + 9 + 3 + 0 + 7 = 19. The total is 47, and 10
    // - 7 = 3, the last digit of 00997670583.
    EXPECT_EQ(checks::vatCheckDigit(u"0099767058"), 3);
    // Nine digits, an ASCII letter, or a digit of another script each give no result.
    EXPECT_FALSE(checks::vatCheckDigit(u"009976705").has_value());
    EXPECT_FALSE(checks::vatCheckDigit(u"009976705A").has_value());
    EXPECT_FALSE(checks::vatCheckDigit(u"009976705\u0663").has_value());
}

TEST(VatNumber, OfficeNames)
{
    struct Case {
        int code;
        const char16_t* name;
    };
    // Codes 101 and 120 share a name, as do 102 and 121. Codes 0, 103, 119, 122 and 999 have none,
    // so the table has gaps inside its range.
    const Case cases[] = {
        {1, u"Torino"},         {40, u"Forl\u00ec"},  {58, u"Roma 1"},           {66, u"Aquila"},
        {96, u"Monza (Milano 2)"}, {99, u"Chiavari (Genova 2)"}, {100, u"Roma 2"},
        {101, u"Bologna 2"},    {120, u"Bologna 2"},  {102, u"Napoli 2"},         {121, u"Napoli 2"},
        {0, u""},               {103, u""},           {119, u""},                 {122, u""},
        {999, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(checks::vatOfficeName(c.code), QString::fromUtf16(c.name)) << c.code;

    // Counting every named code from 0 to 999 fixes the table at 104 entries. This catches an
    // added or dropped entry that the spot checks above would miss.
    int named = 0;
    for (int code = 0; code <= 999; ++code)
        if (!checks::vatOfficeName(code).isEmpty()) ++named;
    EXPECT_EQ(named, 104);
}
