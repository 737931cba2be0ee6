/*
 * Builds the staff search table once, on the first call, and returns the same static object each
 * time. The surname-and-name pair is one list, used both as the first line column and as the
 * source of several copies. Wherever a staff member is picked, those two fields arrive joined with
 * a blank.
 */
#include "registers/staff/staff_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& staff()
{
    static const SearchMember member = [] {
        const QStringList name = {QStringLiteral("txtCognome"), QStringLiteral("txtNome")};
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaIstruttori");
        m.title = QStringLiteral(" Trova dipendenti in archivio");
        m.archiveName = ::staff::kArchiveName;
        m.layout = &::staff::layout();
        m.filters = {
            {QStringLiteral("Cognome:"), QStringLiteral("txtCognome")},
            {QStringLiteral("Nome:"), QStringLiteral("txtNome")},
            {QStringLiteral("Mansione:"), QStringLiteral("txtCodice")},
            {QStringLiteral("Categoria:"), QStringLiteral("txtCategoria")},
            {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
            {QStringLiteral("Partita IVA:"), QStringLiteral("txtIva")},
            {QStringLiteral("Giorni e orari disponibilit\u00e0:"), QStringLiteral("txtFamiliari")},
            {QStringLiteral("Equipaggiamento assegnato:"), QStringLiteral("txtProdotti")},
            {QStringLiteral("Tipo contratto:"), QStringLiteral("txtAcquisto")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // The first column joins surname and name with a blank, then pads or cuts the result to 28
        // characters.
        m.line = {
            LinePart{{}, name, 28},
            lit(QStringLiteral("  C.F. ")),
            col(QStringLiteral("txtCodFisc"), 16),
            lit(QStringLiteral("  Mans. ")),
            col(QStringLiteral("txtCodice"), 24),
            lit(QStringLiteral("  Tel. ")),
            col(QStringLiteral("txtRecapito"), 14),
            lit(QStringLiteral("  Note: ")),
            col(QStringLiteral("txtNote")),
        };
        m.printTitle = QStringLiteral("Riepilogo dipendenti in archivio");
        // A staff member's name, with the tax code and telephone where the calling card has them.
        const FieldCopy toResponsible{QStringLiteral("txtResponsabile"), name};
        // These copies keep the same names: the calling card's txtCodFisc and txtRecapito receive
        // the staff member's fields of those names, replacing what the card held.
        const FieldCopy taxCode{QStringLiteral("txtCodFisc"), {QStringLiteral("txtCodFisc")}};
        const FieldCopy phone{QStringLiteral("txtRecapito"), {QStringLiteral("txtRecapito")}};
        // Only corsi_docenti appends, after the existing text and ", ", so picking two teachers in
        // turn gives "Rossi Mario, Bianchi Anna". Every other copy replaces its target.
        m.tags = {
            TagAction::loadCard(QStringLiteral("istruttori")),
            TagAction::copy(QStringLiteral("allievi"), {toResponsible}),
            TagAction::copy(QStringLiteral("corsi"), {toResponsible}),
            TagAction::copy(QStringLiteral("corsi_docenti"), {{QStringLiteral("txtDocenti"), name, CopyMode::Append}}),
            TagAction::copy(QStringLiteral("flotta"), {{QStringLiteral("txtConducente"), name}, taxCode, phone}),
            TagAction::copy(QStringLiteral("scadenzario"), {toResponsible, taxCode, phone}),
        };
        return m;
    }();
    return member;
}

}  // namespace searchmembers
