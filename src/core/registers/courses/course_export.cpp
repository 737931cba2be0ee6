/*
 * Describes the export of the course archive to an Excel file: the window class and caption, the
 * archive with its record layout, the output file and sheet names, and the ordered columns. Each
 * column pairs a heading and a width with the card field that fills it. The description is built
 * once on the first call and shared afterwards.
 */
#include "course_export.h"

#include "course_layout.h"

namespace courses {

using exporting::column;

const exporting::Member& exportMember()
{
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpCorsi");
        m.caption = QStringLiteral(" Esporta archivio corsi in Microsoft Excel");
        m.archiveName = kArchiveName;
        m.layout = &layout();
        m.fileName = QStringLiteral("Registro_Corsi.xls");
        m.sheetName = QStringLiteral("Registro Corsi");
        // Sixteen columns: the fifteen text fields in layout order, then the "Corso terminato"
        // flag, so the sheet shows whether each course has ended. The attachment fields are not
        // exported.
        m.columns = {
            column(QStringLiteral("Codice corso"), 200, "txtCodiceCor"),
            column(QStringLiteral("Tipologia corso"), 250, "txtTipologiaCor"),
            column(QStringLiteral("Sede"), 250, "txtSede"),
            column(QStringLiteral("Totale iscritti"), 150, "txtTotIscritti"),
            column(QStringLiteral("Veicoli utilizzati"), 350, "txtVeicoli"),
            column(QStringLiteral("Responsabile didattico"), 250, "txtResponsabile"),
            column(QStringLiteral("Data inizio corso"), 180, "txtDataInizio"),
            column(QStringLiteral("Data termine corso"), 180, "txtDataTermine"),
            column(QStringLiteral("Frequentatori pi\u00f9 assidui"), 350, "txtAssidui"),
            column(QStringLiteral("Rinunciatari o espulsi"), 350, "txtRinunciatari"),
            column(QStringLiteral("Bocciati a esame finale"), 350, "txtBocciati"),
            column(QStringLiteral("Docenti impiegati"), 350, "txtDocenti"),
            column(QStringLiteral("Orario settimanale"), 350, "txtOrario"),
            column(QStringLiteral("Materiale didattico"), 350, "txtTesti"),
            column(QStringLiteral("Note"), 350, "txtNote"),
            column(QStringLiteral("Corso terminato"), 150, "chkRicontatta"),
        };
        return m;
    }();
    return member;
}

}  // namespace courses
