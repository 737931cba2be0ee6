/*
 * Checks the two lesson calendars, driving and course: their record layouts, file names, heading
 * and print texts, the list lines built from an archive, and the Excel export member tied to the
 * course calendar. The `lesson` helper turns a name-to-text map into a Record sized by a
 * calendar's layout. The line tests append such records to an Archive in a temporary folder and
 * then pass that archive to appendLessonLines. Each test reads only the calendar singletons and
 * its own temporary files, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive/archive.h"
#include "output/export_member.h"
#include "registers/courses/lesson_calendars.h"

namespace {

// Sets only the fields named in the map; every other field keeps what a fresh Record of the
// calendar's layout holds.
Record lesson(const lessons::Calendar& calendar, const QMap<QString, QString>& values)
{
    Record r(*calendar.layout);
    for (auto it = values.begin(); it != values.end(); ++it) r.setText(it.key(), it.value());
    return r;
}

}  // namespace

TEST(LessonCalendars, LayoutsAndFileNames)
{
    // One row per calendar: the total record size, each field name in layout order with its
    // offset, and the file name expected for number 7.
    const struct {
        const lessons::Calendar& calendar;
        int size;
        std::vector<std::pair<const char*, int>> offsets;
        const char* file;
    } cases[] = {
        {lessons::driving(), 134,
         {{"txtData", 0}, {"txtDurata", 11}, {"txtOraInizio", 26}, {"txtOraFine", 32}, {"txtVeicolo", 38},
          {"txtTarga", 65}, {"txtIstruttore", 76}, {"txtModulo", 103}},
         "Lezioni_Guida_Allievo_7.lez"},
        {lessons::course(), 677,
         {{"txtData", 0}, {"txtOraInizio", 11}, {"txtOraFine", 17}, {"txtArgomento", 23}, {"txtAssenti", 144},
          {"txtTotAssenti", 395}, {"txtDocente", 399}, {"txtAnnotazioni", 426}},
         "Lezioni_Corso_7.cor"},
    };
    for (const auto& c : cases) {
        const RecordLayout& layout = *c.calendar.layout;
        EXPECT_EQ(layout.size(), c.size);
        // Stops here when the field count differs, so the inner loop never indexes past the
        // expected offsets.
        ASSERT_EQ(layout.fieldCount(), int(c.offsets.size()));
        for (int i = 0; i < layout.fieldCount(); ++i) {
            EXPECT_STREQ(layout.field(i).name, c.offsets[size_t(i)].first);
            EXPECT_EQ(layout.offset(i), c.offsets[size_t(i)].second);
        }
        EXPECT_EQ(c.calendar.fileName(7), QString::fromLatin1(c.file));
        // Every mandatory field and every enter-ring entry must resolve to a field of the layout;
        // a non-negative index is taken as found.
        for (const lessons::MandatoryField& m : c.calendar.mandatory) EXPECT_GE(layout.indexOf(m.field), 0);
        for (const QString& f : c.calendar.enterRing) EXPECT_GE(layout.indexOf(f), 0);
        // The enter ring holds as many entries as the layout has fields.
        EXPECT_EQ(c.calendar.enterRing.size(), layout.fieldCount());
    }
    // A two-digit number goes into the name unpadded and unshortened.
    EXPECT_EQ(lessons::driving().fileName(12), QStringLiteral("Lezioni_Guida_Allievo_12.lez"));
}

TEST(LessonCalendars, HeadingsAndPrintTitles)
{
    // The blanks around the student name are trimmed in the heading.
    EXPECT_EQ(lessons::driving().headingFor(QStringLiteral(" Verdi Anna "), QStringLiteral("B-01")),
              QStringLiteral("Allievo: Verdi Anna - Cod. corso: B-01"));
    EXPECT_EQ(lessons::driving().printTitleFor(QStringLiteral("Verdi Anna"), QStringLiteral("B-01")),
              QStringLiteral("Lezioni di guida dell'allievo Verdi Anna - Codice corso: B-01"));
    EXPECT_EQ(lessons::course().headingFor(QStringLiteral("Patente B"), QStringLiteral("B-01")),
              QStringLiteral("Patente B - Cod. B-01"));
    // Texts that look like placeholders stay as typed.
    EXPECT_EQ(lessons::course().printTitleFor(QStringLiteral("Corso %2"), QStringLiteral("%1")),
              QStringLiteral("Corso %2  -  Cod. %1"));
    EXPECT_EQ(lessons::printTrailer(3), (QStringList{"--------------------------", "TOTALE LEZIONI:    3"}));
}

TEST(LessonCalendars, LinesSkipEmptyDatesAndCutTheSubject)
{
    QTemporaryDir dir;
    const lessons::Calendar& calendar = lessons::course();
    Archive archive(dir.filePath(QStringLiteral("Lezioni_Corso_1.cor")), calendar.layout->size());
    // A 120-character subject, 60 'a' then 60 'b': the list line keeps only its first 50
    // characters, while the stored card keeps all 120.
    const QString subject = QString(60, 'a') + QString(60, 'b');
    archive.append(lesson(calendar, {{"txtData", "02/03/2026"}, {"txtOraInizio", "9:00"}, {"txtOraFine", "10:00"},
                                     {"txtArgomento", subject}, {"txtTotAssenti", "2"}, {"txtDocente", "Rossi Mario"}}));
    // A date made only of blanks counts as empty, so this second card is left out of the lines.
    archive.append(lesson(calendar, {{"txtData", "   "}, {"txtArgomento", "senza data"}}));
    archive.append(lesson(calendar, {{"txtData", "09/03/2026"}, {"txtArgomento", "Segnaletica"}}));

    ListLines lines;
    lessons::appendLessonLines(calendar, archive, lines);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(0).toString().toStdString(),
              (QStringLiteral("Data: 02/03/2026   Da: 9:00    A: 10:00   Docente: Rossi Mario               "
                             "   Tema: ") + QString(50, 'a') + QStringLiteral("   Assenti: 2")).toStdString());
    // Positions are 1-based card numbers in file order: cards 1 and 3 are listed and card 2 is
    // skipped.
    EXPECT_EQ(lines.position(0), 1);
    EXPECT_EQ(lines.position(1), 3);
    EXPECT_EQ(archive.read(*calendar.layout, 1).text(u"txtArgomento"), subject);
}

TEST(LessonCalendars, DrivingLessonLine)
{
    QTemporaryDir dir;
    const lessons::Calendar& calendar = lessons::driving();
    Archive archive(dir.filePath(QStringLiteral("Lezioni_Guida_Allievo_1.lez")), calendar.layout->size());
    archive.append(lesson(calendar, {{"txtData", "02/03/2026"}, {"txtDurata", "1 ora"}, {"txtVeicolo", "Fiat Panda"},
                                     {"txtTarga", "AB123CD"}, {"txtIstruttore", "Bianchi Luca"},
                                     {"txtModulo", "Manovre"}}));
    ListLines lines;
    lessons::appendLessonLines(calendar, archive, lines);
    ASSERT_EQ(lines.count(), 1);
    // The driving line shows duration, vehicle, plate, instructor and module instead of start and
    // end times.
    EXPECT_EQ(lines.line(0).toString().toStdString(),
              (QStringLiteral("Data: 02/03/2026   Durata: 1 ora            Mezzo: Fiat Panda                   "
                             "Targa: AB123CD      Istr. Bianchi Luca                 Mod. Manovre")).toStdString());
}

TEST(LessonCalendars, CourseLessonsExport)
{
    const exporting::Member& m = lessons::courseLessonsExport();
    EXPECT_EQ(m.windowClass, QStringLiteral("TfrmExpRegLezioni"));
    EXPECT_EQ(m.caption, QStringLiteral(" Esporta archivio lezioni del corso in Microsoft Excel"));
    EXPECT_EQ(m.fileName, QStringLiteral("Lezioni_Corso.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Lezioni del Corso"));
    // Only the course calendar carries an export member; the driving calendar holds nullptr.
    EXPECT_EQ(lessons::course().exportMember, &m);
    EXPECT_EQ(lessons::driving().exportMember, nullptr);
    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"Data lezione", 200, 0},   {"Ora inizio", 180, 11},       {"Ora fine", 180, 17},
        {"Argomento della lezione", 300, 23}, {"Allievi assenti", 350, 144}, {"Totale assenti", 180, 395},
        {"Docente", 250, 399},      {"Annotazioni", 350, 426},
    };
    ASSERT_EQ(m.columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [title, width, offset] = expected[i];
        EXPECT_EQ(m.columns[i].title, QString::fromUtf8(title));
        EXPECT_EQ(m.columns[i].width, width);
        // A column's source is the text of its first part, read as a field name; resolving it back
        // to a layout offset catches a column pointing at the wrong field.
        EXPECT_EQ(m.layout->offset(m.layout->indexOf(m.columns[i].parts.front().text)), offset) << title;
    }
}
