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

QStringList surnames(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) out << line.section(QLatin1Char(' '), 0, 0);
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
    EXPECT_EQ(surnames(staff::renewalLines(archive, QDate(2026, 6, 15))),
              (QStringList{"Primo", "Scaduto", "Oggi"}));
}

TEST(Renewals, LineLooksUpEveryCardThatGivesIt)
{
    QTemporaryDir dir;
    const QString path = writeArchive(dir, {{"Uno", "01/01/2020", "0"}, {"Due", "01/01/2020", "0"},
                                            {"Uno", "01/01/2020", "0"}});
    Archive archive(path, staff::layout().size());
    const QStringList lines = staff::renewalLines(archive, QDate(2026, 6, 15));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(staff::positionsOfRenewalLine(archive, lines[0]), (std::vector<int>{1, 3}));
    EXPECT_EQ(staff::positionsOfRenewalLine(archive, QStringLiteral("  ") + lines[1] + QStringLiteral("  ")),
              (std::vector<int>{2}));
    EXPECT_TRUE(staff::positionsOfRenewalLine(archive, QStringLiteral("nessuno")).empty());
}
