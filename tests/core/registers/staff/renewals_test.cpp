/*
 * Checks that renewalLines lists the staff cards whose contract is due on a given day, in archive
 * order with 1-based positions, and skips cards whose expiry date or notice cannot be read.
 * writeArchive writes the cards into a temporary staff archive, and listed() reads back each
 * line's surname with its position.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive/archive.h"
#include "registers/staff/renewals.h"
#include "registers/staff/staff_layout.h"

namespace {

struct Card {
    const char* surname;
    const char* expiry;
    const char* notice;
};

QString writeArchive(const QTemporaryDir& dir, const std::vector<Card>& cards)
{
    const QString path = dir.filePath(QStringLiteral("Dipendenti.pro"));
    Archive archive(path, staff::layout().size());
    // Cards are appended in vector order, each with the same first name.
    for (const Card& c : cards) {
        Record r(staff::layout());
        r.setText(u"txtCognome", QString::fromLatin1(c.surname));
        r.setText(u"txtNome", QStringLiteral("Mario"));
        r.setText(u"txtScadenza", QString::fromLatin1(c.expiry));
        r.setText(u"txtPreavviso", QString::fromLatin1(c.notice));
        archive.append(r);
    }
    return path;
}

// The surnames of the listed cards and their positions.
std::vector<std::pair<QString, int>> listed(const ListLines& lines)
{
    std::vector<std::pair<QString, int>> out;
    for (int i = 0; i < lines.count(); ++i)
        out.emplace_back(lines.line(i).toString().section(QLatin1Char(' '), 0, 0), lines.position(i));
    return out;
}

}  // namespace

TEST(Renewals, ListsDueContractsInArchiveOrderSkippingUnreadableCards)
{
    QTemporaryDir dir;
    const QString path = writeArchive(dir, {
                                               {"Primo", "20/06/2026", "10"},
                                               {"Futuro", "20/06/2026", "2"},
                                               {"Rotto", "31/02/2026", "0"},
                                               {"Scaduto", "01/01/2020", "0"},
                                               {"Vuoto", "15/06/2026", ""},
                                               {"Oggi", "15/06/2026", "0"},
                                           });
    Archive archive(path, staff::layout().size());
    // On 15/06/2026, Primo's window opens 10/06 and Futuro's not until 18/06. Rotto's 31/02 and
    // Vuoto's empty notice cannot be read. Scaduto's long-past expiry is still listed, and Oggi
    // expires today.
    const std::vector<std::pair<QString, int>> expected = {{"Primo", 1}, {"Scaduto", 4}, {"Oggi", 6}};
    EXPECT_EQ(listed(staff::renewalLines(archive, QDate(2026, 6, 15))), expected);
}
