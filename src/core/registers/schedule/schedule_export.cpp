/*
 * Lists the schedule's export columns and builds, once, the export member that joins them to the
 * schedule record layout, window class, caption, file name and sheet name. Each column has a
 * title, a width and the layout field it reads. gridMember in the summaries reuses exportColumns
 * and adds its ordering key, so the order here is also the order of the grids' first nineteen
 * columns.
 */
#include "schedule_export.h"

#include "schedule_layout.h"

namespace schedule {

using exporting::column;

// Each call builds a new vector. The titles "Codice fiscale" and "Telefono preferenziale" each
// appear twice; only the fields (txtCodFisc/txtCodFiscPro, txtRecapito/txtPreferenziale) tell the
// responsible person's columns from those of the person to meet.
std::vector<exporting::Column> exportColumns()
{
    return {
        column(QStringLiteral("Data scadenza"), 150, "lblData"),
        column(QStringLiteral("Ora appuntamento"), 150, "lblOra"),
        column(QStringLiteral("Responsabile"), 250, "txtResponsabile"),
        column(QStringLiteral("Codice fiscale"), 200, "txtCodFisc"),
        column(QStringLiteral("Telefono preferenziale"), 200, "txtRecapito"),
        column(QStringLiteral("Persona da incontrare"), 250, "txtAllievo"),
        column(QStringLiteral("Codice fiscale"), 200, "txtCodFiscPro"),
        column(QStringLiteral("Telefono preferenziale"), 200, "txtPreferenziale"),
        column(QStringLiteral("Tipo veicolo"), 250, "txtVeicolo"),
        column(QStringLiteral("Marca e modello"), 250, "txtMarca"),
        column(QStringLiteral("Targa"), 180, "txtTarga"),
        column(QStringLiteral("Tipologia attivit\u00e0"), 250, "txtAttivita"),
        column(QStringLiteral("Causale"), 300, "txtCausale"),
        column(QStringLiteral("Modalit\u00e0 di pagamento"), 300, "txtOfficina"),
        column(QStringLiteral("Importo in euro"), 200, "txtCosto"),
        column(QStringLiteral("Luogo"), 250, "txtLuogo"),
        column(QStringLiteral("Appuntamento da confermare"), 250, "chkDaConfermare"),
        column(QStringLiteral("Pagamento effettuato"), 250, "chkEffettuata"),
        column(QStringLiteral("Note"), 300, "txtNote"),
    };
}

const exporting::Member& exportMember()
{
    // A function-local static, so the lambda runs once, on the first call, and every caller gets
    // the same member; C++ makes that first initialisation thread-safe.
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpScadenzario");
        m.caption = QStringLiteral(" Esporta archivio scadenzario attivit\u00e0");
        m.layout = &layout();
        m.fileName = QStringLiteral("Scadenzario_Autoscuola.xls");
        m.sheetName = QStringLiteral("Scadenzario Autoscuola");
        m.columns = exportColumns();
        return m;
    }();
    return member;
}

}  // namespace schedule
