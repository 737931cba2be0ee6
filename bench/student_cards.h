/*
 * Generates student cards for the benchmarks from a seeded std::mt19937 and writes archives of
 * them. makeCard fills every field from fixed tables and random digits, taking its draws in
 * statement order. writeArchive feeds one generator to makeCard for every card in turn, so each
 * card depends on all the draws before it, and the same seed and count always give the same bytes.
 * Cards are concatenated with no header, exactly students::layout().size() bytes each, and
 * buffered in chunks of about 8 MiB before being written.
 */
#pragma once

// Student cards for the benchmarks: varied, realistic texts, the same ones for the same seed, and
// archives of any number of them written as the program writes its records.
#include <QFile>
#include <QString>
#include <random>
#include <vector>

#include "archive/record_layout.h"
#include "registers/students/student_layout.h"
#include "text/text_rules.h"

namespace bench_cards {

// Source tables for the drawn texts. pick() derives the table length from the array type, so
// entries can be added without updating any count; doing so changes the cards made from a given
// seed.
inline const char* const kSurnames[] = {"Rossi",   "Russo",    "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo",
                           "Ricci",   "Marino",   "Greco",   "Bruno",    "Gallo",   "Conti",   "De Luca",
                           "Mancini", "Costa",    "Giordano", "Rizzo",   "Lombardi", "Moretti", "Barbieri",
                           "Fontana", "Santoro",  "Mariani", "Rinaldi",  "Caruso",  "Ferrara", "Galli",
                           "Martini", "Leone",    "Longo",   "Gentile",  "Martinelli", "Vitale", "Lombardo",
                           "Serra",   "Coppola",  "De Santis", "D'Angelo", "Marchetti", "Parisi", "Villa",
                           "Conte",   "Ferraro",  "Ferri",   "Fabbri",   "Bianco",  "Marini",  "Grasso",
                           "Valentini", "Messina", "Sala",   "De Angelis", "Gatti", "Pellegrini", "Palumbo",
                           "Sanna",   "Farina",   "Rossetti", "Grossi"};
inline const char* const kNames[] = {"Mario", "Luca",  "Giulia", "Anna",   "Marco",  "Francesca", "Andrea", "Sara",
                        "Paolo", "Chiara", "Matteo", "Elena", "Davide", "Martina",  "Simone", "Laura",
                        "Stefano", "Valentina", "Alessandro", "Federica", "Lorenzo", "Silvia", "Nicola",
                        "Alessia", "Giorgio", "Roberta", "Fabio", "Ilaria", "Riccardo", "Marta", "Niccol\u00f2",
                        "Beatrice", "Tommaso", "Irene", "Gabriele", "Noemi", "Emanuele", "Camilla",
                        "Pietro", "Giorgia"};
inline const char* const kTypes[] = {"Patente B", "Patente A2", "Patente AM", "Patente C", "Patente CE", "Recupero punti",
                        "CQC merci", "Patente BE", "Patente A1", "Patente D"};
inline const char* const kCourses[] = {"B", "A2", "AM", "C", "CE", "RP", "CQC", "BE", "A1", "D"};
inline const char* const kTeachers[] = {"Verdi Anna", "Neri Paolo", "Galli Roberto", "Pace Giovanna", "Sorrentino Luigi",
                           "Ferri Carla", "Amato Franco", "Testa Elisa", "Orlando Piero", "Monti Rita"};
// The two empty strings make a blank exam result 2 out of 7 draws.
inline const char* const kResults[] = {"Superato", "Non superato", "", "Superato al secondo tentativo", "In attesa di data",
                          "Assente giustificato", ""};
// Two empty entries out of seven leave the held licence category blank about 2/7 of the time, and
// "B" is twice as likely as the other categories.
inline const char* const kCategories[] = {"", "", "AM", "A1", "B", "B", "A2"};
inline const char* const kNotes[] = {"", "", "Quota versata", "Da sollecitare il saldo", "Lezioni il marted\u00ec e gioved\u00ec",
                        "Richiede lezioni serali", "Documenti completi", "Manca certificato medico",
                        "Preferisce auto con cambio automatico", "Contattare dopo le 18"};
inline const char* const kTowns[] = {"Roma", "Milano", "Napoli", "Torino", "Bologna", "Firenze", "Bari", "Verona", "Padova",
                        "Trieste"};
inline const char* const kProvinces[] = {"RM", "MI", "NA", "TO", "BO", "FI", "BA", "VR", "PD", "TS"};

// Takes one draw and returns table[random() % N], decoded as UTF-8 so accented entries keep their
// letters.
template <size_t N>
QString pick(const char* const (&table)[N], std::mt19937& random)
{
    return QString::fromUtf8(table[random() % N]);
}

// Returns `n` characters, each from a separate draw, with leading zeros kept. For example,
// digits(random, 3) can give "071".
inline QString digits(std::mt19937& random, int n)
{
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'0' + char16_t(random() % 10));
    return s;
}

// Formats dd/mm/yyyy with the day in 1..28, so every date exists in every month. The year runs
// from fromYear to fromYear + years - 1: date(random, 2020, 7) gives years 2020 to 2026. Each call
// takes three draws.
inline QString date(std::mt19937& random, int fromYear, int years)
{
    return QStringLiteral("%1/%2/%3")
        .arg(1 + random() % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + random() % 12, 2, 10, QLatin1Char('0'))
        .arg(fromYear + random() % years);
}

// Fills one card. The order of the statements fixes the order of the draws, so inserting, removing
// or reordering a draw changes every later field and every later card made from the same seed.
inline Record makeCard(std::mt19937& random, int i)
{
    Record r(students::layout());
    // One course index serves both the code and the type so that they match: index 3 pairs "C"
    // with "Patente C".
    const int course = int(random() % std::size(kCourses));
    const QString surname = pick(kSurnames, random);
    const QString name = pick(kNames, random);
    // One town index serves the residence town, its province and the issuing office, so these
    // three fields agree.
    const int town = int(random() % std::size(kTowns));
    // Produces codes such as "CE-2023-04": the course abbreviation, a year from 2020 to 2026 and a
    // month 01..12.
    r.setText(u"txtCodiceCor", QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(kCourses[course])).arg(2020 + random() % 7).arg(1 + random() % 12, 2, 10, QLatin1Char('0')));
    r.setText(u"txtTipologiaCor", QString::fromUtf8(kTypes[course]));
    // Built from the index, not the generator: i = 0 gives "ISC-000001". Numbers are therefore
    // unique within one archive.
    r.setText(u"txtNumIsc", QStringLiteral("ISC-%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    r.setText(u"txtDataIsc", date(random, 2020, 7));
    r.setText(u"txtFoglio", QStringLiteral("FR%1 del %2").arg(digits(random, 7), date(random, 2020, 7)));
    r.setText(u"txtResponsabile", pick(kTeachers, random));
    r.setText(u"txtDataInizio", date(random, 2020, 7));
    r.setText(u"txtDataTermine", date(random, 2020, 7));
    r.setText(u"txtAllievo", surname + QLatin1Char(' ') + name);
    r.setText(u"txtDataNascPro", date(random, 1960, 48));
    r.setText(u"txtLuogoNascPro", pick(kTowns, random));
    r.setText(u"txtProvNascPro", pick(kProvinces, random));
    // Upper-cases the first three letters of the surname and of the name, padding with 'X' only
    // when the pair is shorter than six. Digits and fixed letters follow, making 16 characters in
    // all. For example, "Rossi" and "Anna" start the code with "ROSANN".
    r.setText(u"txtCodFiscPro", text::upperAscii(surname.left(3) + name.left(3)).leftJustified(6, u'X') +
                                    digits(random, 2) + QStringLiteral("A") + digits(random, 2) +
                                    QStringLiteral("H") + digits(random, 3) + QStringLiteral("U"));
    r.setText(u"txtComuneResPro", QString::fromUtf8(kTowns[town]));
    r.setText(u"txtProvResPro", QString::fromUtf8(kProvinces[town]));
    r.setText(u"txtCapResPro", digits(random, 5));
    // The street name is a second, separate draw from the surname table, so it usually differs
    // from the card's own surname.
    r.setText(u"txtViaPro", QStringLiteral("Via %1 %2").arg(pick(kSurnames, random)).arg(1 + random() % 200));
    r.setText(u"txtTipoDocPro", QStringLiteral("Carta d'identit\u00e0"));
    r.setText(u"txtNumDocPro", QStringLiteral("CA%1").arg(digits(random, 7)));
    r.setText(u"txtEnteRilPro", QStringLiteral("Comune di ") + QString::fromUtf8(kTowns[town]));
    r.setText(u"txtTelCasa", QStringLiteral("06 ") + digits(random, 7));
    r.setText(u"txtTelCel", QStringLiteral("3%1 %2").arg(digits(random, 2), digits(random, 7)));
    r.setText(u"txtPreferenziale", QStringLiteral("3%1 %2").arg(digits(random, 2), digits(random, 7)));
    r.setText(u"txtEmail", text::lowerAscii(surname.left(5) + QLatin1Char('.') + name) + QStringLiteral("@posta.it"));
    r.setText(u"txtCatPat", pick(kCategories, random));
    // Two times out of three random() % 3 is non-zero and the licence number stays empty. Only
    // when it is 0 are eight more digits drawn, so the number of draws varies from card to card.
    r.setText(u"txtNumPat", random() % 3 ? QString() : QStringLiteral("U1%1").arg(digits(random, 8)));
    r.setText(u"txtEsitoTeo", pick(kResults, random));
    r.setText(u"txtEsitoGuida", pick(kResults, random));
    r.setText(u"txtNote", pick(kNotes, random));
    // random() % 2 gives 0 or 1, which becomes false or true.
    r.setFlag(u"chkRicontatta", random() % 2);
    return r;
}

// Writes `records` cards to a new file at `path`, replacing any file there. False when it cannot.
inline bool writeArchive(const QString& path, int records, unsigned seed = 20260615)
{
    // One generator serves the whole archive, so card i depends on the seed and on every card made
    // before it.
    std::mt19937 random(seed);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const int size = students::layout().size();
    // Cards are gathered here and written in large blocks instead of one write per card.
    std::vector<char> chunk;
    for (int i = 0; i < records; ++i) {
        const Record card = makeCard(random, i);
        chunk.insert(chunk.end(), card.data(), card.data() + size);
        // The chunk is flushed once it reaches 8 << 20 = 8,388,608 bytes, which it may pass by
        // less than one card, or after the last card. With 0 records the loop never runs and the
        // file, opened WriteOnly, is left empty.
        if (chunk.size() >= (size_t(8) << 20) || i + 1 == records) {
            // A short write returns false at once and leaves a partial file on disk.
            if (f.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size())) return false;
            chunk.clear();
        }
    }
    // The result of flush() is returned; the file is closed when `f` goes out of scope.
    return f.flush();
}

}  // namespace bench_cards
