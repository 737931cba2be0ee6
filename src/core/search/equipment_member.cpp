/*
 * Sets up the search window of the equipment inventory: the archive file and layout, ten filter
 * fields, the fixed-width line of a found item, the print title and one tag action that loads the
 * equipment card. The object is built once in a static lambda and returned by reference.
 * txtDataSca and txtTelAss appear in the line but cannot be searched.
 */
#include "registers/equipment/equipment_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& equipment()
{
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaAttrezzature");
        m.title = QStringLiteral(" Trova attrezzature in inventario");
        m.archiveName = ::equipment::kArchiveName;
        m.layout = &::equipment::layout();
        m.filters = {
            {QStringLiteral("Codice attrezzatura:"), QStringLiteral("txtCodice")},
            {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia")},
            {QStringLiteral("Marca e modello:"), QStringLiteral("txtMarca")},
            {QStringLiteral("Descrizione:"), QStringLiteral("txtDescrizione")},
            {QStringLiteral("Matricola n."), QStringLiteral("txtMatricola")},
            {QStringLiteral("Persona di contatto:"), QStringLiteral("txtPersona")},
            {QStringLiteral("Ditta fornitrice:"), QStringLiteral("txtDitta")},
            {QStringLiteral("Titolare o responsabile:"), QStringLiteral("txtTitolare")},
            {QStringLiteral("Documento di acquisto:"), QStringLiteral("txtDocumento")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        m.line = {
            lit(QStringLiteral("Cod. ")),
            col(QStringLiteral("txtCodice"), 25),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtMarca"), 30),
            lit(QStringLiteral("  Scad. ")),
            col(QStringLiteral("txtDataSca"), 10),
            lit(QStringLiteral("  Tel. ass. ")),
            col(QStringLiteral("txtTelAss"), 15),
            lit(QStringLiteral(" Note: ")),
            col(QStringLiteral("txtNote")),
        };
        // In the line above, the widths and literals come to 114 characters before the notes,
        // which end the line with no width.
        m.printTitle = QStringLiteral("Riepilogo attrezzature in inventario");
        // This member has a single tag action and, unlike the courses and fleet members, copies no
        // fields into another card.
        m.tags = {TagAction::loadCard(QStringLiteral("attrezzature"))};
        return m;
    }();
    return member;
}

}  // namespace searchmembers
