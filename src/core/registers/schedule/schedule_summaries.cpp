/*
 * Drives the schedule's summaries. cardListInfo gives each of the three card lists its window
 * class, caption and print title. appendListLines scans one archive, filters with listed, and
 * formats each kept card with the schedule search window's line builder. The three grids share
 * gridMember: it appends the ordering key as the twentieth column and the sort key, then sets a
 * keep predicate for each grid. gridArchiveName picks the archive from the chosen date's year.
 */
#include "schedule_summaries.h"

#include "archive/archive.h"
#include "platform/environment.h"
#include "schedule_export.h"
#include "schedule_layout.h"
#include "schedule_rules.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "text/text_rules.h"

namespace schedule {

CardListInfo cardListInfo(CardList which)
{
    switch (which) {
    case CardList::PaymentsToMake:
        return {QStringLiteral("TfrmConfermati"), QStringLiteral(" Riepilogo pagamenti da effettuare"),
                QStringLiteral("Riepilogo pagamenti da effettuare")};
    case CardList::PaymentsMade:
        return {QStringLiteral("TfrmNonConfermati"), QStringLiteral(" Riepilogo pagamenti effettuati"),
                QStringLiteral("Riepilogo pagamenti effettuati")};
    case CardList::AppointmentsToConfirm:
        break;
    }
    // Reached by AppointmentsToConfirm and by any value outside the three enumerators.
    return {QStringLiteral("TfrmDaConfermare"), QStringLiteral(" Riepilogo appuntamenti da confermare"),
            QStringLiteral("Riepilogo appuntamenti da confermare")};
}

bool listed(const Record& record, CardList which)
{
    switch (which) {
    case CardList::PaymentsToMake:
        return record.text(u"chkEffettuata") == flag_text::no;
    case CardList::PaymentsMade:
        return record.text(u"chkEffettuata") == flag_text::yes;
    case CardList::AppointmentsToConfirm:
        break;
    }
    // Both payment lists test the same flag, so a card whose chkEffettuata text is neither
    // flag_text value appears in neither payment list.
    return record.text(u"chkDaConfermare") == flag_text::yes;
}

void appendListLines(Archive& archive, CardList which, ListLines& lines)
{
    // The lists show the line of the schedule's search window.
    const search::LineBuilder builder(searchmembers::schedule());
    // The callback always returns true, so every card is visited. Each kept line carries the
    // card's position in the archive.
    archive.scan([&](int position, const char* bytes) {
        if (listed(Record(layout(), bytes), which)) builder.appendLine(bytes, position, lines);
        return true;
    });
}

QString gridArchiveName(const QDate& chosen) { return archiveName(QString::number(chosen.year())); }

exporting::Member gridMember(Grid which, const QDate& chosen)
{
    exporting::Member m;
    m.layout = &layout();
    m.columns = exportColumns();
    exporting::Column key;
    key.title = QStringLiteral("Codice univoco");
    key.width = 150;
    // The key column names no field; orderingKey computes its text from the record, and the same
    // function sorts the kept cards.
    key.compute = orderingKey;
    m.columns.push_back(key);
    m.sortKey = orderingKey;
    switch (which) {
    case Grid::Imminent:
        m.windowClass = QStringLiteral("TfrmExpImminenti");
        m.caption = QStringLiteral(" Scadenze imminenti");
        m.fileName = QStringLiteral("Scadenze_Imminenti.xls");
        m.sheetName = QStringLiteral("Scadenze imminenti");
        // chosen is captured by value. A card whose date or notice days cannot be read counts as
        // not imminent.
        m.keep = [chosen](const Record& r) { return imminent(r, chosen); };
        break;
    case Grid::Day: {
        m.windowClass = QStringLiteral("TfrmExpGiornaliere");
        m.caption = QStringLiteral(" Scadenze del giorno");
        m.fileName = QStringLiteral("Scadenze_Giornaliere.xls");
        m.sheetName = QStringLiteral("Scadenze del giorno");
        const QString date = environment::formatDate(chosen);
        // An exact text comparison with the stored full date, so a card matches only when
        // environment::formatDate renders the chosen day exactly as lblData holds it.
        m.keep = [date](const Record& r) { return r.text(u"lblData") == date; };
        break;
    }
    case Grid::Month: {
        m.windowClass = QStringLiteral("TfrmExpMensili");
        m.caption = QStringLiteral(" Scadenze del mese");
        m.fileName = QStringLiteral("Scadenze_Mensili.xls");
        m.sheetName = QStringLiteral("Scadenze del mese");
        // chosen.month() is 1 to 12, so month() - 1 is a valid index. The month name is compared
        // ignoring ASCII case and the year as exact text, e.g. "marzo" and "2018".
        const QString month = text::lowerAscii(months().at(chosen.month() - 1));
        const QString year = QString::number(chosen.year());
        m.keep = [month, year](const Record& r) {
            return text::lowerAscii(r.text(u"txtMese")) == month && r.text(u"lblAnno") == year;
        };
        break;
    }
    }
    return m;
}

}  // namespace schedule
