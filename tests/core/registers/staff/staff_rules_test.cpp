/*
 * Checks the staff save rules and the renewal line. saveProblem reads a card through a getter and
 * returns only the first problem it finds, with its kind, its message and the field to focus.
 * goodCard() gives a card that passes, and each case edits it. recordOf() fills a staff record
 * from named field values for renewalLine and fullName.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "registers/staff/staff_layout.h"
#include "registers/staff/staff_rules.h"

namespace {

// Separates the two sentences of a plain problem's message.
const QString kIntervalBreak = QStringLiteral("\n\r\n\r");

// A card that passes every check; each case changes some fields.
QMap<QString, QString> goodCard()
{
    // Start and expiry on the same day with zero notice is enough for a card to pass.
    return {{"txtCognome", "Rossi"},          {"txtNome", "Mario"},   {"txtDecorrenza", "15/03/2024"},
            {"txtScadenza", "15/03/2024"}, {"txtPreavviso", "0"}};
}

std::optional<staff::SaveProblem> check(const QMap<QString, QString>& card)
{
    return staff::saveProblem([&](const QString& name) { return card.value(name); });
}

Record recordOf(const QMap<QString, QString>& fields)
{
    Record r(staff::layout());
    for (auto it = fields.begin(); it != fields.end(); ++it) r.setText(it.key(), it.value());
    return r;
}

}  // namespace

TEST(StaffSave, ChecksInOrderWithTheirMessagesAndFocus)
{
    using staff::ProblemKind;
    struct Case {
        QMap<QString, QString> changes;
        ProblemKind kind;
        QString message;
        QString focus;
    };
    const QString invalidEnd = kIntervalBreak +
        QStringLiteral("Per poter salvare la scheda \u00e8 necessario indicare una data valida nel formato gg/mm/aaaa.");
    // Each case also spoils a field checked later, proving the earlier check wins. The order is:
    // surname, name, start present, expiry present, start valid, expiry valid, dates in order,
    // notice. Both dates must be present before either is validated. Blank values count as empty,
    // dates are trimmed before being quoted, and the order problem has no focus field.
    const Case cases[] = {
        {{{"txtCognome", "  "}, {"txtNome", ""}},
         ProblemKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del dipendente."),
         "txtCognome"},
        {{{"txtNome", " "}, {"txtDecorrenza", ""}},
         ProblemKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome del dipendente."),
         "txtNome"},
        {{{"txtDecorrenza", ""}, {"txtScadenza", "xx"}},
         ProblemKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di decorrenza del "
                        "contratto di assunzione."),
         "txtDecorrenza"},
        {{{"txtScadenza", " "}, {"txtDecorrenza", "31/02/2024"}, {"txtPreavviso", ""}},
         ProblemKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare la data di scadenza del "
                        "contratto di assunzione."),
         "txtScadenza"},
        {{{"txtDecorrenza", " 31/02/2024 "}, {"txtScadenza", "99/99/9999"}},
         ProblemKind::Plain,
         QStringLiteral("Attenzione: la data di decorrenza del contratto 31/02/2024 non esiste.") + invalidEnd,
         "txtDecorrenza"},
        {{{"txtScadenza", "31/04/2024 "}, {"txtPreavviso", ""}},
         ProblemKind::Plain,
         QStringLiteral("Attenzione: la data di scadenza del contratto 31/04/2024 non esiste.") + invalidEnd,
         "txtScadenza"},
        {{{"txtDecorrenza", "15/03/2024"}, {"txtScadenza", " 14/03/2024"}, {"txtPreavviso", ""}},
         ProblemKind::Plain,
         QStringLiteral("Attenzione: la data di scadenza del contratto (14/03/2024) non pu\u00f2 essere anteriore a "
                        "quella di decorrenza (15/03/2024).") +
             kIntervalBreak +
             QStringLiteral("Per poter salvare la scheda \u00e8 necessario indicare un intervallo di tempo valido."),
         ""},
        {{{"txtPreavviso", "  "}},
         ProblemKind::Warning,
         QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare i giorni di preavviso."),
         "txtPreavviso"},
    };
    for (const Case& c : cases) {
        QMap<QString, QString> card = goodCard();
        // Changes replace only the named fields of the good card.
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it) card[it.key()] = it.value();
        const std::optional<staff::SaveProblem> problem = check(card);
        ASSERT_TRUE(problem.has_value()) << c.message.toStdString();
        EXPECT_EQ(problem->kind, c.kind) << c.message.toStdString();
        EXPECT_EQ(problem->message, c.message);
        EXPECT_EQ(problem->focus, c.focus) << c.message.toStdString();
    }
}

TEST(StaffSave, EqualOrOrderedDatesPass)
{
    QMap<QString, QString> card = goodCard();
    EXPECT_FALSE(check(card).has_value());
    // An expiry after the start passes too, with any notice.
    card["txtScadenza"] = "14/03/2025";
    card["txtPreavviso"] = "30";
    EXPECT_FALSE(check(card).has_value());
}

TEST(StaffRenewal, LineHasFixedColumns)
{
    const Record r = recordOf({{"txtCognome", "Rossi"},
                               {"txtNome", "Mario"},
                               {"txtRecapito", "333 1234567"},
                               {"txtScadenza", "30/06/2026"},
                               {"txtTotale", "1250,00"},
                               {"txtRata", "125,00"},
                               {"txtAcquisto", "Tempo determinato"}});
    // Fields sit in fixed-width columns separated by two blanks: the padded full name, then
    // "Tel.", "Scad.", "Tot. €", "Rata: €" and finally "Tipo:" with its unpadded value.
    EXPECT_EQ(staff::renewalLine(r),
              QStringLiteral("Rossi Mario                     Tel. 333 1234567   Scad. 30/06/2026  "
                             "Tot. \u20ac 1250,00       Rata: \u20ac 125,00        Tipo: Tempo determinato"));
}

TEST(StaffRenewal, LongValuesAreCutToTheirColumns)
{
    const Record r = recordOf({{"txtCognome", "Abbondanzieri Castelfranchi"},
                               {"txtNome", "Maria Vittoria"},
                               {"txtRecapito", "+39 0123 4567890"}});
    const QString line = staff::renewalLine(r);
    // The full name is cut to 30 characters ("Abbondanzieri Castelfranchi Ma") and the phone to 12
    // ("+39 0123 456"). Empty fields still leave their labels, so the line ends with "  Tipo: ".
    EXPECT_TRUE(line.startsWith(QStringLiteral("Abbondanzieri Castelfranchi Ma  Tel. +39 0123 456  Scad. ")))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("  Tipo: ")));
}

TEST(StaffRenewal, FullNameJoinsTrimmedParts)
{
    EXPECT_EQ(staff::fullName(recordOf({{"txtCognome", "Rossi"}, {"txtNome", "Mario"}})), QStringLiteral("Rossi Mario"));
    // Surname and name are always joined by a blank, so a missing name leaves a trailing space.
    EXPECT_EQ(staff::fullName(recordOf({{"txtCognome", "Rossi"}})), QStringLiteral("Rossi "));
}
