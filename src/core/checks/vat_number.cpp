/*
 * Checks an 11-digit VAT number: digits only, the right length and a matching check digit. For a
 * valid number, it then names the issuing office from digits 8 to 10, looked up in a fixed table.
 * The report turns these results into the message and decides whether the window closes. A wrong
 * length keeps the window open; other results close it.
 */
#include "vat_number.h"

#include "text/text_rules.h"

namespace checks {
namespace {

// One table row: the three-digit office code as a number, and the office name as UTF-16 text.
struct Office {
    int code;
    const char16_t* name;
};

// The provincial VAT offices. Bologna 2 and Napoli 2 each have two codes.
constexpr Office kOffices[] = {
    {1, u"Torino"},          {2, u"Vercelli"},        {3, u"Novara"},
    {4, u"Cuneo"},           {5, u"Asti"},            {6, u"Alessandria"},
    {7, u"Aosta"},           {8, u"Imperia"},         {9, u"Savona"},
    {10, u"Genova 1"},       {11, u"La Spezia"},      {12, u"Varese"},
    {13, u"Como"},           {14, u"Sondrio"},        {15, u"Milano 1"},
    {16, u"Bergamo"},        {17, u"Brescia 1"},      {18, u"Pavia"},
    {19, u"Cremona"},        {20, u"Mantova"},        {21, u"Bolzano"},
    {22, u"Trento"},         {23, u"Verona"},         {24, u"Vicenza"},
    {25, u"Belluno"},        {26, u"Treviso"},        {27, u"Venezia"},
    {28, u"Padova"},         {29, u"Rovigo"},         {30, u"Udine"},
    {31, u"Gorizia"},        {32, u"Trieste"},        {33, u"Piacenza"},
    {34, u"Parma"},          {35, u"Reggio Emilia"},  {36, u"Modena"},
    {37, u"Bologna 1"},      {38, u"Ferrara"},        {39, u"Ravenna"},
    {40, u"Forl\u00ec"},     {41, u"Pesaro"},         {42, u"Ancona"},
    {43, u"Macerata"},       {44, u"Ascoli Piceno"},  {45, u"Massa Carrara"},
    {46, u"Lucca"},          {47, u"Pistoia"},        {48, u"Firenze 1"},
    {49, u"Livorno"},        {50, u"Pisa"},           {51, u"Arezzo"},
    {52, u"Siena"},          {53, u"Grosseto"},       {54, u"Perugia"},
    {55, u"Terni"},          {56, u"Viterbo"},        {57, u"Rieti"},
    {58, u"Roma 1"},         {59, u"Latina"},         {60, u"Frosinone"},
    {61, u"Caserta"},        {62, u"Benevento"},      {63, u"Napoli 1"},
    {64, u"Avellino"},       {65, u"Salerno"},        {66, u"Aquila"},
    {67, u"Teramo"},         {68, u"Pescara"},        {69, u"Chieti"},
    {70, u"Campobasso"},     {71, u"Foggia"},         {72, u"Bari"},
    {73, u"Taranto"},        {74, u"Brindisi"},       {75, u"Lecce"},
    {76, u"Potenza"},        {77, u"Matera"},         {78, u"Cosenza"},
    {79, u"Catanzaro"},      {80, u"Reggio Calabria"}, {81, u"Trapani"},
    {82, u"Palermo"},        {83, u"Messina"},        {84, u"Agrigento"},
    {85, u"Caltanissetta"},  {86, u"Enna"},           {87, u"Catania"},
    {88, u"Ragusa"},         {89, u"Siracusa"},       {90, u"Sassari"},
    {91, u"Nuoro"},          {92, u"Cagliari"},       {93, u"Pordenone"},
    {94, u"Isernia"},        {95, u"Oristano"},       {96, u"Monza (Milano 2)"},
    {97, u"Prato (Firenze 2)"}, {98, u"Brescia 2"},   {99, u"Chiavari (Genova 2)"},
    {100, u"Roma 2"},        {101, u"Bologna 2"},     {102, u"Napoli 2"},
    {120, u"Bologna 2"},     {121, u"Napoli 2"},
};
// The assertion stops a table edit that adds or drops rows without also changing the expected
// count.
static_assert(std::size(kOffices) == 104);

// Assumes the character is an ASCII digit; each caller checks this with isDigitsOnly before
// calling.
int digitAt(QStringView s, int index) { return s[index].unicode() - u'0'; }

}  // namespace

// Anything other than exactly 10 ASCII digits has no check digit, so the result is empty.
std::optional<int> vatCheckDigit(QStringView first10)
{
    if (first10.size() != kVatNumberLength - 1 || !isDigitsOnly(first10)) return std::nullopt;
    int sum = 0;
    for (int i = 0; i < kVatNumberLength - 1; ++i) {
        const int digit = digitAt(first10, i);
        // Even 0-based indexes are the odd positions counted from one; their digits are added as
        // they are.
        if (i % 2 == 0) {
            sum += digit;  // odd positions: 1st, 3rd, ...
        } else {
            const int doubled = 2 * digit;
            // A doubled digit adds its two decimal digits: 7 gives 14, which adds 1 + 4 = 5.
            sum += doubled / 10 + doubled % 10;
        }
    }
    // For "1234567015" the sum is 17 + 16 = 33, so the check digit is 10 - 3 = 7 and "12345670157"
    // is well-formed.
    return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

// Comparing the optional to an int gives false when no check digit exists, so malformed input
// fails here rather than throwing.
bool isWellFormedVatNumber(QStringView number)
{
    if (number.size() != kVatNumberLength || !isDigitsOnly(number)) return false;
    // The 11th character is compared as a digit value, not as text.
    return vatCheckDigit(number.left(kVatNumberLength - 1)) == digitAt(number, kVatNumberLength - 1);
}

// Linear search over the table. Bologna 2 and Napoli 2 are each found under either of their codes.
// A code not in the table gives an empty name.
QString vatOfficeName(int code)
{
    for (const Office& office : kOffices)
        if (office.code == code) return QString::fromUtf16(office.name);
    return {};
}

Report vatNumberReport(const QString& text)
{
    // Upper-casing changes only letters. A text of the right length that contains letters passes
    // the length check and then fails the next one, so the window closes.
    const QString number = text::upperAscii(text);
    if (number.size() != kVatNumberLength)
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."), false};
    // Past the length check, this catches letters and other non-digits as well as a wrong check
    // digit.
    if (!isWellFormedVatNumber(number))
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + kLineBreak +
                    kLineBreak +
                    QStringLiteral("Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA "
                                   "che lo ha rilasciato."),
                true};
    // Characters 8 to 10 give the office code: "12345670157" gives "015", which is 15, the office
    // Milano 1.
    const int office = number.mid(7, 3).toInt();
    // If the office code is not in the table, the name is empty and the message ends with the bare
    // period.
    return {Report::Kind::Information,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + kLineBreak + kLineBreak +
                QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + vatOfficeName(office) +
                QStringLiteral("."),
            true};
}

}  // namespace checks
