/*
 * Builds the student register's export once, as a Member: the window it feeds, the student archive
 * and layout it reads, the spreadsheet file and sheet it writes, and 25 columns in cell order.
 * Most columns copy one stored field; three join fields and literals into one cell. No keep or
 * sort key is set, so readRows gives every record in the archive's order.
 */
#include "export_members.h"

#include "registers/students/student_layout.h"

namespace exporting {
namespace {

// One space between a place field and its province field; each field is trimmed on its own when
// read, so an empty province leaves the cell ending in this space.
const Part kBlank = literal(QStringLiteral(" "));

}  // namespace

const Member& studentsExport()
{
    // A function-local static built by the lambda on the first call; C++ runs that initialisation
    // once even with concurrent callers, and every later call returns the same object.
    static const Member member = [] {
        Member m;
        m.windowClass = QStringLiteral("TfrmExpAllievi");
        m.caption = QStringLiteral(" Esporta archivio allievi in Microsoft Excel");
        m.archiveName = students::kArchiveName;
        m.layout = &students::layout();
        m.fileName = QStringLiteral("Registro_Allievi.xls");
        m.sheetName = QStringLiteral("Registro Allievi");
        // Each field name must be a control name of the student layout: compile() in readRows
        // throws std::logic_error for one it cannot find. This order is the order of each row's
        // cells and of headings(), which also takes the widths.
        m.columns = {
            column(QStringLiteral("Codice corso"), 200, {field("txtCodiceCor")}),
            column(QStringLiteral("Tipologia corso"), 250, {field("txtTipologiaCor")}),
            column(QStringLiteral("N. iscrizione allievo"), 250, {field("txtNumIsc")}),
            column(QStringLiteral("Data iscrizione"), 180, {field("txtDataIsc")}),
            column(QStringLiteral("Estremi foglio rosa"), 280, {field("txtFoglio")}),
            column(QStringLiteral("Responsabile didattico"), 250, {field("txtResponsabile")}),
            column(QStringLiteral("Data inizio corso"), 180, {field("txtDataInizio")}),
            column(QStringLiteral("Data termine corso"), 180, {field("txtDataTermine")}),
            column(QStringLiteral("Cognome e nome allievo"), 250, {field("txtAllievo")}),
            column(QStringLiteral("Data di nascita"), 180, {field("txtDataNascPro")}),
            column(QStringLiteral("Luogo di nascita"), 260, {field("txtLuogoNascPro"), kBlank, field("txtProvNascPro")}),
            column(QStringLiteral("Codice fiscale"), 180, {field("txtCodFiscPro")}),
            column(QStringLiteral("Comune di residenza"), 260,
                   {field("txtComuneResPro"), kBlank, field("txtProvResPro")}),
            column(QStringLiteral("Via e numero civico"), 250, {field("txtViaPro")}),
            column(QStringLiteral("Tel. cellulare"), 200, {field("txtTelCel")}),
            // The grid's heading of this column has always read so; the file's heading is spelt right.
            column(QStringLiteral("Tel. preferenziale"), 200, {field("txtPreferenziale")},
                   QStringLiteral("Tel. prefernziale")),
            column(QStringLiteral("E-mail"), 250, {field("txtEmail")}),
            column(QStringLiteral("Tipo patente"), 250,
                   {literal(QStringLiteral("Cat. ")), field("txtCatPat"), literal(QStringLiteral(" n. ")),
                    field("txtNumPat")}),
            column(QStringLiteral("Data di rilascio"), 180, {field("txtRilPat")}),
            column(QStringLiteral("Altre patenti possedute"), 260, {field("txtPatenti")}),
            column(QStringLiteral("Data esame di teoria"), 200, {field("txtDataTeo")}),
            column(QStringLiteral("Esito esame di teoria"), 200, {field("txtEsitoTeo")}),
            column(QStringLiteral("Data esame di guida"), 200, {field("txtDataGuida")}),
            column(QStringLiteral("Esito esame di guida"), 200, {field("txtEsitoGuida")}),
            column(QStringLiteral("Note"), 350, {field("txtNote")}),
        };
        return m;
    }();
    return member;
}

}  // namespace exporting
