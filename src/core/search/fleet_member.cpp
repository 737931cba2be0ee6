/*
 * Sets up the search window of the vehicle fleet: the archive file and layout, ten filter fields,
 * the line of a found vehicle and the print title. It also sets two tag actions: one loads the
 * vehicle card, the other copies the type, the make with the model, and the plate into the card
 * addressed as "scadenzario". The object is built once in a static lambda and returned by
 * reference.
 */
#include "registers/fleet/fleet_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& fleet()
{
    static const SearchMember member = [] {
        // The first line column and the txtMarca copy both use this list, so both draw on the same
        // two fields in the same order. Changing it changes both.
        const QStringList makeAndModel = {QStringLiteral("txtMarca"), QStringLiteral("txtModello")};
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaFlotta");
        m.title = QStringLiteral(" Trova veicoli in archivio");
        m.archiveName = ::fleet::kArchiveName;
        m.layout = &::fleet::layout();
        m.filters = {
            {QStringLiteral("Tipo veicolo:"), QStringLiteral("txtVeicolo")},
            {QStringLiteral("Alimentazione:"), QStringLiteral("txtAlimentazione")},
            {QStringLiteral("Marca:"), QStringLiteral("txtMarca")},
            {QStringLiteral("Modello:"), QStringLiteral("txtModello")},
            {QStringLiteral("Targa:"), QStringLiteral("txtTarga")},
            {QStringLiteral("Telaio:"), QStringLiteral("txtTelaio")},
            {QStringLiteral("Proprietario:"), QStringLiteral("txtConducente")},
            {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
            {QStringLiteral("Incidenti subiti:"), QStringLiteral("txtIncidenti")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // The available-vehicles list builds its lines the same way.
        m.line = {
            LinePart{{}, makeAndModel, 30},
            lit(QStringLiteral("  Targa: ")),
            col(QStringLiteral("txtTarga"), 12),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtConducente"), 25),
            lit(QStringLiteral("  Tel. ")),
            col(QStringLiteral("txtRecapito"), 15),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtNote")),
        };
        // In the line above, the widths and literals come to 102 characters before the notes. The
        // first column draws on both make and model within 30 characters.
        m.printTitle = QStringLiteral("Riepilogo parco veicolare");
        m.tags = {
            TagAction::loadCard(QStringLiteral("flotta")),
            TagAction::copy(QStringLiteral("scadenzario"),
                            {
                                {QStringLiteral("txtVeicolo"), {QStringLiteral("txtVeicolo")}},
                                {QStringLiteral("txtMarca"), makeAndModel},
                                {QStringLiteral("txtTarga"), {QStringLiteral("txtTarga")}},
                            }),
        };
        return m;
    }();
    return member;
}

}  // namespace searchmembers
