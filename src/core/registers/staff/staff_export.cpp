/*
 * Defines the staff archive's export to a spreadsheet: one member, built on first use, naming the
 * window class, caption, archive, record layout, output file and sheet, plus twenty-five columns.
 * Each column reads one layout field except the first, which joins surname, a literal blank and
 * first name. Several card fields, such as txtSesso and txtCap, have no column.
 */
#include "staff_export.h"

#include "staff_layout.h"

namespace staff {
namespace {

using exporting::column;
using exporting::Column;
using exporting::field;
using exporting::Part;

}  // namespace

const exporting::Member& exportMember()
{
    // A function-local static, so the lambda runs once, on the first call, and every later call
    // returns the same member.
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpIstruttori");
        m.caption = QStringLiteral(" Esporta archivio personale didattico in Microsoft Excel");
        // The staff member names its archive here, while the schedule's export member does not set
        // archiveName.
        m.archiveName = kArchiveName;
        m.layout = &layout();
        m.fileName = QStringLiteral("Personale_Didattico.xls");
        m.sheetName = QStringLiteral("Personale Didattico");
        // Column order is the spreadsheet's column order. The first column's parts are taken in
        // order, surname, blank, first name, into one column 250 wide.
        m.columns = {
            column(QStringLiteral("Cognome e nome"), 250,
                   {field("txtCognome"), exporting::literal(QStringLiteral(" ")), field("txtNome")}),
            column(QStringLiteral("Codice fiscale"), 200, "txtCodFisc"),
            column(QStringLiteral("Data di nascita"), 200, "txtDataNasc"),
            column(QStringLiteral("Comune / Stato estero di nascita"), 250, "txtComuneNasc"),
            column(QStringLiteral("Partita IVA"), 200, "txtIva"),
            column(QStringLiteral("Indirizzo di residenza"), 250, "txtIndirizzo"),
            column(QStringLiteral("Comune di residenza"), 250, "txtComuneRes"),
            column(QStringLiteral("Telefono preferenziale"), 250, "txtRecapito"),
            column(QStringLiteral("Tel. casa"), 200, "txtTelCasa"),
            column(QStringLiteral("Tel. cellulare"), 200, "txtTelCel"),
            column(QStringLiteral("E-mail"), 250, "txtEmail"),
            column(QStringLiteral("Categoria"), 250, "txtCategoria"),
            column(QStringLiteral("Qualifica principale"), 250, "txtQualifiche"),
            column(QStringLiteral("Giorni e orari disponibilit\u00e0"), 300, "txtFamiliari"),
            column(QStringLiteral("IBAN"), 300, "txtIban"),
            column(QStringLiteral("Intestatario C/C"), 250, "txtIntestatario"),
            column(QStringLiteral("Modalit\u00e0 di pagamento"), 250, "txtPagamento"),
            column(QStringLiteral("Equipaggiamento assegnato"), 300, "txtProdotti"),
            column(QStringLiteral("Tipo documento"), 250, "txtTipoDoc"),
            column(QStringLiteral("Numero documento"), 250, "txtNumDoc"),
            column(QStringLiteral("Ente rilascio"), 250, "txtEnteRil"),
            column(QStringLiteral("Data rilascio"), 200, "txtDataRil"),
            column(QStringLiteral("Data scadenza"), 200, "txtDataSca"),
            column(QStringLiteral("Mansione"), 250, "txtCodice"),
            column(QStringLiteral("Note"), 300, "txtNote"),
        };
        return m;
    }();
    return member;
}

}  // namespace staff
