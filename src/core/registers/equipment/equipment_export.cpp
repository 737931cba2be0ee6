/*
 * Builds, on first use, the one description that the Excel export of the equipment inventory works
 * from: the window class and caption, the source archive with its record layout, the target
 * workbook and sheet, and the ordered columns. Each column pairs a header and a width with the
 * card field whose text fills it, and the column order is the order of the columns in the sheet.
 * Every caller gets a reference to the same object.
 */
#include "equipment_export.h"

#include "equipment_layout.h"

namespace equipment {

using exporting::column;

const exporting::Member& exportMember()
{
    // The lambda runs only on the first call, and C++ initialises a function-local static exactly
    // once, so the returned reference stays valid for the rest of the program.
    static const exporting::Member member = [] {
        exporting::Member m;
        m.windowClass = QStringLiteral("TfrmExpAttrezzature");
        m.caption = QStringLiteral(" Esporta Inventario Attrezzature in Microsoft Excel");
        m.archiveName = kArchiveName;
        // The layout is itself a function-local static, so this pointer stays valid as long as the
        // member does.
        m.layout = &layout();
        m.fileName = QStringLiteral("Attrezzature.xls");
        m.sheetName = QStringLiteral("Inventario Attrezzature");
        // The revision flag comes before the notes; the notice days are not exported.
        m.columns = {
            column(QStringLiteral("Codice attrezzatura"), 250, "txtCodice"),
            column(QStringLiteral("Tipologia"), 250, "txtTipologia"),
            column(QStringLiteral("Valore in euro"), 200, "txtEuro"),
            column(QStringLiteral("Marca e modello"), 250, "txtMarca"),
            column(QStringLiteral("Descrizione"), 300, "txtDescrizione"),
            column(QStringLiteral("Matricola"), 250, "txtMatricola"),
            column(QStringLiteral("Alimentazione"), 250, "txtAlimentazione"),
            column(QStringLiteral("Dimensioni"), 250, "txtDimensioni"),
            column(QStringLiteral("Modalit\u00e0 di utilizzo"), 300, "txtUtilizzo"),
            column(QStringLiteral("Documento di acquisto"), 300, "txtDocumento"),
            column(QStringLiteral("Data di acquisto"), 150, "txtDataAcq"),
            column(QStringLiteral("Garanzia"), 250, "txtGaranzia"),
            column(QStringLiteral("Persona di contatto"), 250, "txtPersona"),
            column(QStringLiteral("Tel. assistenza tecnica"), 250, "txtTelAss"),
            column(QStringLiteral("Data prossima revisione"), 200, "txtDataSca"),
            column(QStringLiteral("Ditta fornitrice"), 250, "txtDitta"),
            column(QStringLiteral("Titolare o responsabile"), 250, "txtTitolare"),
            column(QStringLiteral("Recapito preferenziale"), 250, "txtRecapito"),
            column(QStringLiteral("Modalit\u00e0 di pagamento"), 250, "txtPagamento"),
            column(QStringLiteral("Revisione effettuata"), 150, "chkEffettuata"),
            column(QStringLiteral("Note"), 300, "txtNote"),
        };
        // The list has 21 columns and none of them takes a field that comes after chkEffettuata in
        // kFields, so the attachment fields never reach the workbook.
        return m;
    }();
    return member;
}

}  // namespace equipment
