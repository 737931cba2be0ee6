/*
 * Checks the spreadsheet export and the student export columns that feed it. The export is an HTML
 * table with Excel markup, written as windows-1252 bytes. document() builds the whole file in
 * memory, stream() hands the same bytes to a sink in pieces and reports progress, and write() puts
 * the document on disk. The student tests tie each column to byte offsets in the record layout.
 * They also check that rows read straight from archive bytes match rows built from Record objects.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive/archive.h"
#include "output/export_members.h"
#include "output/spreadsheet.h"
#include "registers/students/student_layout.h"

namespace {

// Everything before the heading row, as every export writes it.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Prova</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str>";

// A data cell's opening tag: left aligned and marked as text for Excel and for LibreOffice.
#define TEXT_CELL "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"

}  // namespace

TEST(Spreadsheet, DocumentIsTheHeadTheHeadingRowTheRowsAndTheEnd)
{
    // Cell values are trimmed and then escaped. Inner double blanks stay, and an empty value still
    // gets a text cell. Each heading width goes into its width attribute, and "à" becomes the
    // single byte E0.
    const QByteArray bytes = spreadsheet::document(
        QStringLiteral("Prova"), {{QStringLiteral("Nome"), 250}, {QStringLiteral("Modalit\u00e0"), 120}},
        {{QStringLiteral("  Rossi <Srl> & C. "), QStringLiteral("Cat.  n. ")}, {QString(), QStringLiteral("x")}});
    const QByteArray expected =
        kHead +
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=120>Modalit\xe0</td></tr>"
        "<tr>" TEXT_CELL "Rossi &lt;Srl&gt; &amp; C.</td>" TEXT_CELL "Cat.  n.</td></tr>"
        "<tr>" TEXT_CELL "</td>" TEXT_CELL "x</td></tr>"
        "</table></body></html>";
    EXPECT_EQ(bytes, expected);
}

TEST(Spreadsheet, CellsThatLookLikeNumbersOrFormulasAreMarkedAsText)
{
    // Leading zeros, formulas and a decimal comma all get the same text-format cell, so none of
    // them is turned into a number or a calculation.
    const QByteArray bytes = spreadsheet::document(
        QStringLiteral("Prova"), {{QStringLiteral("Codice"), 100}, {QStringLiteral("Telefono"), 100}, {QStringLiteral("Calcolo"), 100}},
        {{QStringLiteral("007"), QStringLiteral("0547123456"), QStringLiteral("=1+1")},
         {QStringLiteral("01234567890"), QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("12,50")}});
    EXPECT_EQ(bytes, kHead +
                         "<tr><td style=\"text-align: left; font-weight: bold;\" width=100>Codice</td>"
                         "<td style=\"text-align: left; font-weight: bold;\" width=100>Telefono</td>"
                         "<td style=\"text-align: left; font-weight: bold;\" width=100>Calcolo</td></tr>"
                         "<tr>" TEXT_CELL "007</td>" TEXT_CELL "0547123456</td>" TEXT_CELL "=1+1</td></tr>"
                         "<tr>" TEXT_CELL "01234567890</td>" TEXT_CELL "=HYPERLINK(\"x\")</td>" TEXT_CELL "12,50</td></tr>"
                         "</table></body></html>");
}

TEST(Spreadsheet, NoRowsGiveTheHeadingRowOnly)
{
    // With no rows, only the heading row sits between the head and the end.
    const QByteArray bytes = spreadsheet::document(QStringLiteral("Prova"), {{QStringLiteral("Note"), 350}}, {});
    EXPECT_EQ(bytes, kHead + "<tr><td style=\"text-align: left; font-weight: bold;\" width=350>Note</td></tr>"
                             "</table></body></html>");
}

TEST(Spreadsheet, FileHoldsNoLineBreaksAndOneBytePerCharacter)
{
    // CR and LF each become one blank, so "\r\n" gives two. "è" is the single byte E8, and no
    // UTF-8 byte-order mark is written.
    const QByteArray bytes = spreadsheet::document(QStringLiteral("Prova"), {{QStringLiteral("Città"), 100}},
                                                   {{QStringLiteral("riga uno\r\nriga due\nè")}});
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.contains("Citt\xe0"));
    EXPECT_TRUE(bytes.contains(">riga uno  riga due \xe8<"));
    EXPECT_FALSE(bytes.startsWith("\xef\xbb\xbf"));
}

TEST(Spreadsheet, EscapesOnlyAmpersandAndAngleBrackets)
{
    // Quotes and apostrophes are left as they are. Escaping is applied again to text that is
    // already escaped, so "&amp;" grows to "&amp;amp;".
    EXPECT_EQ(spreadsheet::escaped(QStringLiteral("a<b>&c \"d\" 'e'")),
              QStringLiteral("a&lt;b&gt;&amp;c \"d\" 'e'"));
    EXPECT_EQ(spreadsheet::escaped(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
}

TEST(Spreadsheet, WriteReplacesTheFileAndFailsWhereItCannotWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prova.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new document. Since the result must equal the document
        // exactly, write() must truncate the file rather than overwrite it in place.
        old.write(QByteArray(5000, 'z'));
    }
    ASSERT_TRUE(spreadsheet::write(path, QStringLiteral("Prova"), {{QStringLiteral("A"), 1}}, SheetRows(1)));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), spreadsheet::document(QStringLiteral("Prova"), {{QStringLiteral("A"), 1}}, SheetRows(1)));

    // A directory at the target path and a missing parent folder both make write() fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Occupato.xls")));
    EXPECT_FALSE(spreadsheet::write(dir.filePath(QStringLiteral("Occupato.xls")), QStringLiteral("Prova"), {}, SheetRows(0)));
    EXPECT_FALSE(spreadsheet::write(dir.filePath(QStringLiteral("manca/Prova.xls")), QStringLiteral("Prova"), {}, SheetRows(0)));
}

TEST(StudentExport, ColumnsReadTheFieldsAtTheirRecordOffsets)
{
    // Title, width and the byte offsets of the fields each column joins.
    struct Expected {
        const char* title;
        int width;
        std::vector<int> offsets;
    };
    const std::vector<Expected> expected = {
        {"Codice corso", 200, {0}},
        {"Tipologia corso", 250, {31}},
        {"N. iscrizione allievo", 250, {82}},
        {"Data iscrizione", 180, {113}},
        {"Estremi foglio rosa", 280, {124}},
        {"Responsabile didattico", 250, {175}},
        {"Data inizio corso", 180, {226}},
        {"Data termine corso", 180, {237}},
        {"Cognome e nome allievo", 250, {248}},
        {"Data di nascita", 180, {369}},
        {"Luogo di nascita", 260, {380, 431}},
        {"Codice fiscale", 180, {434}},
        {"Comune di residenza", 260, {451, 502}},
        {"Via e numero civico", 250, {511}},
        {"Tel. cellulare", 200, {849}},
        {"Tel. preferenziale", 200, {880}},
        {"E-mail", 250, {911}},
        {"Tipo patente", 250, {962, 993}},
        {"Data di rilascio", 180, {1044}},
        {"Altre patenti possedute", 260, {1066}},
        {"Data esame di teoria", 200, {1117}},
        {"Esito esame di teoria", 200, {1128}},
        {"Data esame di guida", 200, {1249}},
        {"Esito esame di guida", 200, {1260}},
        {"Note", 350, {1381}},
    };
    const exporting::Member& member = exporting::studentsExport();
    const RecordLayout& layout = students::layout();
    ASSERT_EQ(member.columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const exporting::Column& column = member.columns[i];
        EXPECT_EQ(column.title, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(column.width, expected[i].width) << expected[i].title;
        std::vector<int> offsets;
        // Literal parts name no field and are skipped. Each Field part is looked up by name in the
        // layout to get its offset, so a column with two offsets joins two fields.
        for (const exporting::Part& part : column.parts)
            if (part.kind == exporting::Part::Field) offsets.push_back(layout.offset(layout.indexOf(part.text)));
        EXPECT_EQ(offsets, expected[i].offsets) << expected[i].title;
    }
    EXPECT_EQ(member.columns[15].gridHeading(), QStringLiteral("Tel. prefernziale"));
    EXPECT_EQ(member.fileName, QStringLiteral("Registro_Allievi.xls"));
    EXPECT_EQ(member.sheetName, QStringLiteral("Registro Allievi"));
}

TEST(StudentExport, JoinedCellsKeepTheirLiterals)
{
    // A fresh Record has empty fields. These rows are not trimmed, so the literal text between
    // joined fields survives: "Cat. " + "" + " n. " + "" gives "Cat.  n. ".
    Record record(students::layout());
    record.setText(u"txtLuogoNascPro", QStringLiteral("Parma"));
    record.setText(u"txtComuneResPro", QStringLiteral("Fidenza"));
    record.setText(u"txtProvResPro", QStringLiteral("PR"));
    const QStringList row = exporting::rowOf(exporting::studentsExport(), record);
    EXPECT_EQ(row.at(10), QStringLiteral("Parma "));
    EXPECT_EQ(row.at(12), QStringLiteral("Fidenza PR"));
    EXPECT_EQ(row.at(17), QStringLiteral("Cat.  n. "));
    record.setText(u"txtCatPat", QStringLiteral("B"));
    record.setText(u"txtNumPat", QStringLiteral("PR1234567X"));
    EXPECT_EQ(exporting::rowOf(exporting::studentsExport(), record).at(17), QStringLiteral("Cat. B n. PR1234567X"));
}

TEST(StudentExport, RowsFollowTheArchiveOrderAndAMissingArchiveIsCreatedEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Allievi.pro"));
    // readRows on a missing archive returns no rows and leaves an empty file behind.
    EXPECT_TRUE(exporting::readRows(exporting::studentsExport(), path).isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    {
        Archive archive(path, students::layout().size());
        for (const char* name : {"Primo", "Secondo", "Terzo"}) {
            Record r(students::layout());
            r.setText(u"txtAllievo", QString::fromLatin1(name));
            archive.append(r);
        }
    }
    const SheetRows rows = exporting::readRows(exporting::studentsExport(), path);
    ASSERT_EQ(rows.size(), 3);
    // Column 8 is "Cognome e nome allievo", read from txtAllievo.
    EXPECT_EQ(rows[0].at(8), QStringLiteral("Primo"));
    EXPECT_EQ(rows[2].at(8), QStringLiteral("Terzo"));
}

// The rows are built from the stored bytes without going through a Record; they must hold exactly
// the texts a Record gives, whatever the bytes: blanks and control characters around the text, a
// length byte beyond the capacity, the bytes 80 to 9F, a text filling its field.
TEST(StudentExport, RowsReadFromTheBytesAreTheRowsOfTheRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Allievi.pro"));
    const RecordLayout& layout = students::layout();
    std::vector<Record> records;
    // Builds 40 records whose fields are filled from formulas, so the bytes vary widely from
    // record to record and field to field.
    for (int i = 0; i < 40; ++i) {
        Record r(layout);
        std::vector<char> bytes = r.bytes();
        for (int f = 0; f < layout.fieldCount(); ++f) {
            char* field = bytes.data() + layout.offset(f);
            const int capacity = layout.field(f).capacity;
            // The length byte runs from 0 to capacity + 2. For example, i = 0 and f = 0 give 0, an
            // empty text.
            const int length = (i * 7 + f * 3) % (capacity + 3);  // sometimes beyond the capacity
            field[0] = char(length);
            // Content bytes step through 0 to 255 with i, f and k, covering control bytes and the
            // bytes 80 to 9F.
            for (int k = 1; k <= capacity; ++k) field[k] = char((i * 31 + f * 17 + k * 5) % 256);
            // A blank and then a tab open each field text that is long enough to hold them.
            if (capacity > 2) field[1] = ' ', field[2] = '\t';
        }
        // The Record is built from the altered bytes, so rowOf sees exactly what the file will
        // hold.
        records.emplace_back(layout, bytes.data());
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Records are written back to back with no header, layout.size() bytes each.
        for (const Record& r : records) f.write(r.data(), layout.size());
    }
    const SheetRows rows = exporting::readRows(exporting::studentsExport(), path);
    ASSERT_EQ(rows.size(), int(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(rows[int(i)], exporting::rowOf(exporting::studentsExport(), records[i])) << "record " << i + 1;
}

// The file is handed on in pieces; a document of many pieces is the same bytes as one written
// cell by cell.
TEST(Spreadsheet, DocumentOfManyPiecesIsWrittenCellByCell)
{
    QList<QStringList> lists;
    QByteArray expectedRows;
    // Thirty thousand rows make a document that the stream must hand on in more than one piece.
    for (int r = 0; r < 30000; ++r) {
        // Each row exercises trimming and escaping: " R5 & <c> " becomes "R5 &amp; &lt;c&gt;". It
        // also has an x-run of r % 50 characters that is empty every 50th row, and a CR LF that
        // becomes two blanks before a final è.
        const QStringList row = {QStringLiteral(" R%1 & <c> ").arg(r), QString(r % 50, QLatin1Char('x')),
                                 QStringLiteral("righe\r\n%1\u00e8").arg(r)};
        lists << row;
        expectedRows += "<tr>" TEXT_CELL "R" + QByteArray::number(r) + " &amp; &lt;c&gt;</td>" TEXT_CELL +
                        QByteArray(r % 50, 'x') + "</td>" TEXT_CELL "righe  " + QByteArray::number(r) + "\xe8</td></tr>";
    }
    int lastProgress = -1;
    int pieces = 0;
    QByteArray bytes;
    // With no headings, the heading row is an empty "<tr></tr>". The sink returns true for every
    // piece, and the progress callback receives a count of rows written that must end at 30000.
    ASSERT_TRUE(spreadsheet::stream(
        QStringLiteral("Prova"), {}, SheetRows::fromLists(3, lists),
        [&](QByteArrayView piece) {
            ++pieces;
            bytes.append(piece);
            return true;
        },
        [&](int written) { lastProgress = written; }));
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(lastProgress, 30000);
    EXPECT_EQ(bytes, kHead + "<tr></tr>" + expectedRows + "</table></body></html>");
}
