/*
 * Produces the equipment summaries, each by scanning every record of the archive once. Each record
 * is read through a Record over the equipment layout, tested, and then turned by a LineBuilder
 * into a list line that carries the record's position. The revision lists reuse the equipment
 * search window's line, while the value list uses a line of its own, defined here.
 */
#include "equipment_summaries.h"

#include "archive/archive.h"
#include "equipment_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "text/amounts.h"
#include "text/dates.h"
#include "text/text_rules.h"

namespace equipment {
namespace {

// The line of the value list, built like the lines of the search window.
const search::SearchMember& valueLine()
{
    // Built once and shared. It shows the code, make, assistance phone and value in fixed widths,
    // with the notes left to run to the end of the line.
    static const search::SearchMember member = [] {
        using search::col;
        using search::lit;
        search::SearchMember m;
        m.className = QStringLiteral("TfrmValoreTotale");
        m.layout = &layout();
        m.line = {
            lit(QStringLiteral("Cod. ")),
            col(QStringLiteral("txtCodice"), 25),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtMarca"), 30),
            lit(QStringLiteral("  Tel. ass. ")),
            col(QStringLiteral("txtTelAss"), 15),
            lit(QStringLiteral("  Valore: \u20ac ")),
            col(QStringLiteral("txtEuro"), 12),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtNote")),
        };
        return m;
    }();
    return member;
}

}  // namespace

bool revisionListed(const Record& record, Revisions which, const QDate& today)
{
    // After trimming, any flag text other than exactly flag_text::no counts as done and hides the
    // card. This includes an empty flag.
    if (text::trimmed(record.text(u"chkEffettuata")) != flag_text::no) return false;
    const QString date = record.text(u"txtDataSca");
    // When the date or the notice days cannot be read, dueWithNotice gives no value, and value_or
    // turns that into "not listed".
    if (which == Revisions::Due) return dates::dueWithNotice(date, record.text(u"txtPreavviso"), today).value_or(false);
    const std::optional<QDate> day = dates::parse(date);
    // The comparison is strict. A revision dated today is not yet overdue, but with notice "0" it
    // already appears in the Due list.
    return day && today > *day;
}

ListLines revisionLines(Archive& archive, Revisions which, const QDate& today)
{
    // The revision lists show the line of the search window.
    const search::LineBuilder builder(searchmembers::equipment());
    ListLines lines;
    archive.scan([&](int position, const char* bytes) {
        if (revisionListed(Record(layout(), bytes), which, today)) builder.appendLine(bytes, position, lines);
        // Returning true lets the scan run on to the last record.
        return true;
    });
    return lines;
}

ValueList valueList(Archive& archive)
{
    const search::LineBuilder builder(valueLine());
    ValueList list;
    double total = 0;
    bool complete = true;
    archive.scan([&](int position, const char* bytes) {
        const QString value = text::trimmed(Record(layout(), bytes).text(u"txtEuro"));
        // A card with an empty value is neither listed nor counted, and it leaves the total
        // complete.
        if (value.isEmpty()) return true;
        builder.appendLine(bytes, position, list.lines);
        // A value that does not parse keeps its line but adds nothing. For the values "1500,00"
        // and "abc", the total holds 1500 and complete becomes false.
        if (const std::optional<double> number = amounts::parse(value)) total += *number;
        else complete = false;
        return true;
    });
    // The euro prefix is added only when every listed value was summed, so a missing sign marks
    // the total as partial.
    list.total = (complete ? QStringLiteral("\u20ac ") : QString()) + amounts::format(total);
    return list;
}

}  // namespace equipment
