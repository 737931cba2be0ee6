/*
 * Defines two lesson calendars, the driving lessons of one student and the lessons of one course,
 * as Calendar descriptions. Each gives a window class and caption, a record layout, file naming
 * per owner, a heading and a print title, a list line, mandatory fields with their messages, an
 * Enter order and input rules. appendLessonLines lists a calendar file's dated lessons through the
 * search line builder, and printTrailer closes a printed list with the count of lessons.
 * courseLessonsExport describes the Excel export of a course's lessons. Each description and
 * layout is built on first use and then shared.
 */
#include "lesson_calendars.h"

#include "archive/archive.h"
#include "archive/fixed_field.h"
#include "output/export_member.h"
#include "search/record_search.h"
#include "text/text_rules.h"

namespace lessons {
namespace {

using search::col;
using search::lit;

// The shared opening of every mandatory-field message, to which each entry adds what is missing.
// For example, the driving date reads "Attenzione: per salvare la scheda è necessario indicare la
// data della lezione di guida."
const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");

const RecordLayout& drivingLayout()
{
    // A function-local static, so the pointer that driving() stores in its Calendar stays valid
    // for the whole run.
    static const RecordLayout instance(kDrivingFields);
    return instance;
}

const RecordLayout& courseLayout()
{
    // A function-local static, so the pointers stored by course() and courseLessonsExport() stay
    // valid for the whole run.
    static const RecordLayout instance(kCourseFields);
    return instance;
}

}  // namespace

QString Calendar::fileName(int ownerPosition) const
{
    // One file for each owner position. For example, the driving calendar of the student at
    // position 12 is "Lezioni_Guida_Allievo_12.lez".
    return filePrefix + QString::number(ownerPosition) + fileExtension;
}

QString Calendar::headingFor(const QString& first, const QString& second) const
{
    // Both texts are trimmed before they fill %1 and %2, so padded stored fields leave no blanks.
    // For example, the course heading with "Recupero punti " and " C12" gives "Recupero punti -
    // Cod. C12".
    return heading.arg(text::trimmed(first), text::trimmed(second));
}

QString Calendar::printTitleFor(const QString& first, const QString& second) const
{
    return printTitle.arg(text::trimmed(first), text::trimmed(second));
}

const Calendar& driving()
{
    static const Calendar calendar = [] {
        Calendar c;
        c.className = QStringLiteral("TfrmLezioniGuida");
        c.caption = QStringLiteral(" Gestione lezioni di guida");
        c.layout = &drivingLayout();
        c.filePrefix = QStringLiteral("Lezioni_Guida_Allievo_");
        c.fileExtension = QStringLiteral(".lez");
        c.ownerFirst = QStringLiteral("txtAllievo");
        c.ownerSecond = QStringLiteral("txtCodiceCor");
        c.heading = QStringLiteral("Allievo: %1 - Cod. corso: %2");
        c.printTitle = QStringLiteral("Lezioni di guida dell'allievo %1 - Codice corso: %2");
        // Fixed-width columns for the date, duration, vehicle, plate and instructor; the module
        // comes last with no width given.
        c.line = {
            lit(QStringLiteral("Data: ")),      col(QStringLiteral("txtData"), 10),
            lit(QStringLiteral("   Durata: ")), col(QStringLiteral("txtDurata"), 14),
            lit(QStringLiteral("   Mezzo: ")),  col(QStringLiteral("txtVeicolo"), 26),
            lit(QStringLiteral("   Targa: ")),  col(QStringLiteral("txtTarga"), 10),
            lit(QStringLiteral("   Istr. ")),   col(QStringLiteral("txtIstruttore"), 26),
            lit(QStringLiteral("   Mod. ")),    col(QStringLiteral("txtModulo")),
        };
        const QString what = QStringLiteral(" della lezione di guida.");
        c.mandatory = {
            {QStringLiteral("txtData"), kMandatory + QStringLiteral("la data") + what},
            {QStringLiteral("txtDurata"), kMandatory + QStringLiteral("la durata") + what},
            {QStringLiteral("txtVeicolo"),
             kMandatory + QStringLiteral("il veicolo utilizzato per la lezione di guida.")},
            {QStringLiteral("txtTarga"),
             kMandatory + QStringLiteral("la targa del veicolo utilizzato per la lezione di guida.")},
            {QStringLiteral("txtIstruttore"),
             kMandatory + QStringLiteral("l'istruttore che ha condotto la lezione di guida.")},
            {QStringLiteral("txtModulo"),
             kMandatory + QStringLiteral("il modulo corrispondente alla lezione di guida.")},
        };
        // The ring has eight fields. The start and end times are in the ring but have no mandatory
        // entry, unlike in the course calendar.
        c.enterRing = {QStringLiteral("txtData"),    QStringLiteral("txtOraInizio"), QStringLiteral("txtOraFine"),
                       QStringLiteral("txtDurata"),  QStringLiteral("txtVeicolo"),   QStringLiteral("txtTarga"),
                       QStringLiteral("txtIstruttore"), QStringLiteral("txtModulo")};
        // Only the plate is upper-cased; the driving calendar sets no digit-only field.
        c.upperCaseFields = {QStringLiteral("txtTarga")};
        return c;
    }();
    return calendar;
}

const Calendar& course()
{
    static const Calendar calendar = [] {
        Calendar c;
        c.className = QStringLiteral("TfrmRegLezioni");
        c.caption = QStringLiteral(" Gestione calendario lezioni del corso");
        c.layout = &courseLayout();
        c.filePrefix = QStringLiteral("Lezioni_Corso_");
        c.fileExtension = QStringLiteral(".cor");
        c.ownerFirst = QStringLiteral("txtTipologiaCor");
        c.ownerSecond = QStringLiteral("txtCodiceCor");
        c.heading = QStringLiteral("%1 - Cod. %2");
        c.printTitle = QStringLiteral("%1  -  Cod. %2");
        c.line = {
            lit(QStringLiteral("Data: ")),        col(QStringLiteral("txtData"), 10),
            lit(QStringLiteral("   Da: ")),       col(QStringLiteral("txtOraInizio"), 5),
            lit(QStringLiteral("   A: ")),        col(QStringLiteral("txtOraFine"), 5),
            lit(QStringLiteral("   Docente: ")),  col(QStringLiteral("txtDocente"), 26),
            lit(QStringLiteral("   Tema: ")),     col(QStringLiteral("txtArgomento"), 50),
            lit(QStringLiteral("   Assenti: ")),  col(QStringLiteral("txtTotAssenti")),
        };
        // The course calendar has six mandatory entries. The absentees' names in txtAssenti and
        // the notes in txtAnnotazioni may stay empty.
        c.mandatory = {
            {QStringLiteral("txtData"), kMandatory + QStringLiteral("la data della lezione.")},
            {QStringLiteral("txtOraInizio"), kMandatory + QStringLiteral("l'ora di inizio lezione.")},
            {QStringLiteral("txtOraFine"), kMandatory + QStringLiteral("l'ora di fine lezione.")},
            {QStringLiteral("txtArgomento"), kMandatory + QStringLiteral("l'argomento della lezione.")},
            {QStringLiteral("txtTotAssenti"),
             kMandatory + QStringLiteral("il numero totale degli allievi assenti.")},
            {QStringLiteral("txtDocente"), kMandatory + QStringLiteral("il docente che ha condotto la lezione.")},
        };
        c.enterRing = {QStringLiteral("txtData"),      QStringLiteral("txtOraInizio"), QStringLiteral("txtOraFine"),
                       QStringLiteral("txtArgomento"), QStringLiteral("txtAssenti"),   QStringLiteral("txtTotAssenti"),
                       QStringLiteral("txtDocente"),   QStringLiteral("txtAnnotazioni")};
        // Only the total of absentees is limited to digits; the names in txtAssenti stay free
        // text.
        c.digitFields = {QStringLiteral("txtTotAssenti")};
        // Only the course calendar sets an export; the driving calendar leaves exportMember at its
        // default.
        c.exportMember = &courseLessonsExport();
        return c;
    }();
    return calendar;
}

const exporting::Member& courseLessonsExport()
{
    static const exporting::Member member = [] {
        // Each column shows exactly one field of the lesson record, under the given heading and
        // width.
        const auto column = [](const QString& title, int width, const char* source) {
            exporting::Column c;
            c.title = title;
            c.width = width;
            c.parts = {exporting::field(source)};
            return c;
        };
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpRegLezioni");
        m.caption = QStringLiteral(" Esporta archivio lezioni del corso in Microsoft Excel");
        // archiveName is left unset. Each course's lessons live in a file of their own, named by
        // Calendar::fileName.
        m.layout = &courseLayout();
        m.fileName = QStringLiteral("Lezioni_Corso.xls");
        m.sheetName = QStringLiteral("Lezioni del Corso");
        // Eight columns, one for each field of the course calendar's Enter ring and in the same
        // order.
        m.columns = {
            column(QStringLiteral("Data lezione"), 200, "txtData"),
            column(QStringLiteral("Ora inizio"), 180, "txtOraInizio"),
            column(QStringLiteral("Ora fine"), 180, "txtOraFine"),
            column(QStringLiteral("Argomento della lezione"), 300, "txtArgomento"),
            column(QStringLiteral("Allievi assenti"), 350, "txtAssenti"),
            column(QStringLiteral("Totale assenti"), 180, "txtTotAssenti"),
            column(QStringLiteral("Docente"), 250, "txtDocente"),
            column(QStringLiteral("Annotazioni"), 350, "txtAnnotazioni"),
        };
        return m;
    }();
    return member;
}

void appendLessonLines(const Calendar& calendar, Archive& archive, ListLines& lines)
{
    // The line builder of the search windows, fed with the calendar's line.
    search::SearchMember lineOnly;
    // Only the layout and the line are set; the builder needs nothing else from a search member to
    // format lines.
    lineOnly.layout = calendar.layout;
    lineOnly.line = calendar.line;
    const search::LineBuilder builder(lineOnly);
    const RecordLayout& layout = *calendar.layout;
    // Looked up once, before the scan, rather than once for every record.
    const int date = layout.indexOf(u"txtData");
    archive.scan([&](int position, const char* bytes) {
        // Stored texts are read trimmed: a date of blanks is empty.
        if (!fixed_field::load(bytes + layout.offset(date), layout.field(date).capacity).isEmpty())
            builder.appendLine(bytes, position, lines);
        return true;
    });
}

QStringList printTrailer(int lessonCount)
{
    // Two lines: a rule of 26 dashes, then the total. For example, 14 lessons give "TOTALE
    // LEZIONI:    14".
    return {QString(26, QLatin1Char('-')), QStringLiteral("TOTALE LEZIONI:    ") + QString::number(lessonCount)};
}

}  // namespace lessons
