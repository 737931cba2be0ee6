/*
 * Checks a staff card before it is saved and formats the line of one contract in the renewal list.
 * saveProblem reads each control through the callback, trims the text and stops at the first rule
 * that fails. The line helpers work on a stored Record instead: each value is trimmed, then cut or
 * padded to its column width.
 */
#include "staff_rules.h"

#include "text/dates.h"
#include "text/text_rules.h"

namespace staff {
namespace {

const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
// Line breaks of these messages are LF CR.
const QString kBreak = QStringLiteral("\n\r\n\r");

QString invalidDate(const QString& which, const QString& value)
{
    return QStringLiteral("Attenzione: la data di %1 del contratto %2 non esiste.").arg(which, value) + kBreak +
           QStringLiteral("Per poter salvare la scheda \u00e8 necessario indicare una data valida nel formato gg/mm/aaaa.");
}

}  // namespace

std::optional<SaveProblem> saveProblem(const ControlText& text)
{
    // The dates are read once, here, and used both for parsing and in the messages, so the
    // messages quote the trimmed text.
    const QString start = text::trimmed(text(QStringLiteral("txtDecorrenza")));
    const QString expiry = text::trimmed(text(QStringLiteral("txtScadenza")));

    const struct {
        const char* field;
        const char* what;
    } filled[] = {
        {"txtCognome", "il cognome del dipendente."},
        {"txtNome", "il nome del dipendente."},
        {"txtDecorrenza", "la data di decorrenza del contratto di assunzione."},
        {"txtScadenza", "la data di scadenza del contratto di assunzione."},
    };
    // The empty-field checks come first and run in this order, so a card missing both the surname
    // and the dates reports the surname. These give Warning problems; the date problems that
    // follow are Plain.
    for (const auto& f : filled) {
        const QString field = QString::fromLatin1(f.field);
        if (text::trimmed(text(field)).isEmpty())
            return SaveProblem{ProblemKind::Warning, kMandatory + QString::fromUtf8(f.what), field};
    }

    const std::optional<QDate> from = dates::parse(start);
    if (!from) return SaveProblem{ProblemKind::Plain, invalidDate(QStringLiteral("decorrenza"), start),
                                  QStringLiteral("txtDecorrenza")};
    const std::optional<QDate> to = dates::parse(expiry);
    if (!to) return SaveProblem{ProblemKind::Plain, invalidDate(QStringLiteral("scadenza"), expiry),
                                QStringLiteral("txtScadenza")};
    // Only a start strictly after the expiry fails, so equal dates pass. This problem names no
    // focus field, so the focus stays where it is.
    if (*from > *to) {
        return SaveProblem{
            ProblemKind::Plain,
            QStringLiteral("Attenzione: la data di scadenza del contratto (%1) non pu\u00f2 essere anteriore a quella "
                           "di decorrenza (%2).")
                    .arg(expiry, start) +
                kBreak +
                QStringLiteral("Per poter salvare la scheda \u00e8 necessario indicare un intervallo di tempo valido."),
            QString()};
    }

    // The notice days are checked last, so a card with bad dates and no notice days reports the
    // dates first.
    if (text::trimmed(text(QStringLiteral("txtPreavviso"))).isEmpty())
        return SaveProblem{ProblemKind::Warning, kMandatory + QStringLiteral("i giorni di preavviso."),
                           QStringLiteral("txtPreavviso")};
    return std::nullopt;
}

QString column(const QString& value, int width)
{
    return text::trimmed(value).leftJustified(width, QLatin1Char(' '), true);
}

QString fullName(const Record& record)
{
    return text::trimmed(record.text(u"txtCognome")) + QLatin1Char(' ') + text::trimmed(record.text(u"txtNome"));
}

// The name column is 30 characters wide and the literals in between add up, so the contract type
// starts after 118 characters: 30+7+12+8+10+9+12+10+12+8. The name gets its width directly,
// without column(), because fullName already trims both parts. With an empty surname, the name
// therefore starts with a blank.
QString renewalLine(const Record& record)
{
    return fullName(record).leftJustified(30, QLatin1Char(' '), true) + QStringLiteral("  Tel. ") +
           column(record.text(u"txtRecapito"), 12) + QStringLiteral("  Scad. ") +
           column(record.text(u"txtScadenza"), 10) + QStringLiteral("  Tot. \u20ac ") +
           column(record.text(u"txtTotale"), 12) + QStringLiteral("  Rata: \u20ac ") +
           column(record.text(u"txtRata"), 12) + QStringLiteral("  Tipo: ") +
           text::trimmed(record.text(u"txtAcquisto"));
}

}  // namespace staff
