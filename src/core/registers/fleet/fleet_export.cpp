/*
 * Builds, on first use, the one description that the Excel export of the vehicle archive works
 * from: the window class and caption, the source archive with its layout, the target workbook and
 * sheet, and the ordered columns. Most columns copy one card field. The make and model share a
 * single column, built from the two fields with a literal space between them. Every caller shares
 * the same object.
 */
#include "fleet_export.h"

#include "fleet_layout.h"

namespace fleet {
namespace {

using exporting::column;
using exporting::field;

}  // namespace

const exporting::Member& exportMember()
{
    // The lambda runs only on the first call, and C++ initialises the function-local static
    // exactly once, so the returned reference stays valid for the whole run.
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpFlotta");
        m.caption = QStringLiteral(" Esporta archivio parco veicolare in Microsoft Excel");
        m.archiveName = kArchiveName;
        m.layout = &layout();
        m.fileName = QStringLiteral("Parco_Veicolare.xls");
        m.sheetName = QStringLiteral("Parco Veicolare");
        // There are 25 columns. Unlike the printed card, the export includes the number of wheels
        // (txtRuote) and the registration documents (txtOfficina). A card with make "Fiat" and
        // model "Punto" fills the second column with "Fiat Punto".
        m.columns = {
            column(QStringLiteral("Tipo veicolo"), 250, "txtVeicolo"),
            column(QStringLiteral("Marca e modello"), 250,
                   {field("txtMarca"), exporting::literal(QStringLiteral(" ")), field("txtModello")}),
            column(QStringLiteral("Categoria di patente"), 250, "txtPatente"),
            column(QStringLiteral("Alimentazione"), 250, "txtAlimentazione"),
            column(QStringLiteral("Targa"), 250, "txtTarga"),
            column(QStringLiteral("Impianti e accessori"), 300, "txtImpianti"),
            column(QStringLiteral("Telaio"), 250, "txtTelaio"),
            column(QStringLiteral("Data immatricolazione"), 200, "txtImmatricolazione"),
            column(QStringLiteral("Cilindrata"), 200, "txtCilindrata"),
            column(QStringLiteral("Cavalli fiscali / kW"), 250, "txtCavalli"),
            column(QStringLiteral("Tipo di possesso"), 250, "txtPossesso"),
            column(QStringLiteral("Cambio"), 250, "txtCambio"),
            column(QStringLiteral("Numero posti"), 150, "txtPosti"),
            column(QStringLiteral("Rimorchio / Semirimorchio"), 250, "txtRimorchio"),
            column(QStringLiteral("Numero ruote"), 200, "txtRuote"),
            column(QStringLiteral("Pneumatici"), 250, "txtPneumatici"),
            column(QStringLiteral("Compatibilit\u00e0 ambientale"), 200, "txtAmbientale"),
            column(QStringLiteral("Libretto circolazione e Certificato propriet\u00e0"), 300, "txtOfficina"),
            column(QStringLiteral("Copertura assicurativa"), 250, "txtCompagnia"),
            column(QStringLiteral("Incidenti subiti"), 300, "txtIncidenti"),
            column(QStringLiteral("Stato veicolo"), 250, "txtStato"),
            column(QStringLiteral("Proprietario"), 250, "txtConducente"),
            column(QStringLiteral("Codice fiscale"), 200, "txtCodFisc"),
            column(QStringLiteral("Recapito preferenziale"), 250, "txtRecapito"),
            column(QStringLiteral("Note"), 350, "txtNote"),
        };
        return m;
    }();
    return member;
}

}  // namespace fleet
