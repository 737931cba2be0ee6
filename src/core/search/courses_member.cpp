/*
 * Sets up the search window of the courses archive. It gives the archive file and layout, ten
 * filter fields, the fixed-width line of a found course and the print title. It also sets two tag
 * actions: one loads the course card, the other copies course fields into a student card. The
 * object is built once in a static lambda and returned by reference.
 */
#include "registers/courses/course_layout.h"
#include "search_members.h"

namespace searchmembers {

using namespace search;

const SearchMember& courses()
{
    static const SearchMember member = [] {
        SearchMember m;
        m.className = QStringLiteral("TfrmTrovaCorsi");
        m.title = QStringLiteral(" Trova corsi in archivio");
        m.archiveName = ::courses::kArchiveName;
        m.layout = &::courses::layout();
        m.filters = {
            {QStringLiteral("Codice corso:"), QStringLiteral("txtCodiceCor")},
            {QStringLiteral("Tipologia corso:"), QStringLiteral("txtTipologiaCor")},
            {QStringLiteral("Docenti impiegati:"), QStringLiteral("txtDocenti")},
            {QStringLiteral("Responsabile didattico:"), QStringLiteral("txtResponsabile")},
            {QStringLiteral("Veicoli utilizzati:"), QStringLiteral("txtVeicoli")},
            {QStringLiteral("Sede corso:"), QStringLiteral("txtSede")},
            {QStringLiteral("Frequentatori pi\u00f9 assidui:"), QStringLiteral("txtAssidui")},
            {QStringLiteral("Bocciati a esame finale:"), QStringLiteral("txtBocciati")},
            {QStringLiteral("Materiale didattico:"), QStringLiteral("txtTesti")},
            {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        };
        // The courses in progress build their lines the same way.
        m.line = {
            lit(QStringLiteral("Cod. ")),
            col(QStringLiteral("txtCodiceCor"), 18),
            lit(QStringLiteral("  Tipo: ")),
            col(QStringLiteral("txtTipologiaCor"), 32),
            lit(QStringLiteral("  Responsabile: ")),
            col(QStringLiteral("txtResponsabile"), 28),
            lit(QStringLiteral("  Da: ")),
            col(QStringLiteral("txtDataInizio"), 10),
            lit(QStringLiteral("  A: ")),
            col(QStringLiteral("txtDataTermine"), 10),
            lit(QStringLiteral("  Iscritti: ")),
            col(QStringLiteral("txtTotIscritti")),
        };
        // In the line above, the widths and literals add up to 150 characters before the enrolled
        // count, which ends the line with no width.
        m.printTitle = QStringLiteral("Riepilogo corsi programmati");
        // These five fields have the same names in the student layout, so each one is paired with
        // the field of its own name. A field added here needs a student field with the same name.
        const QStringList courseFields = {QStringLiteral("txtCodiceCor"), QStringLiteral("txtTipologiaCor"),
                                          QStringLiteral("txtResponsabile"), QStringLiteral("txtDataInizio"),
                                          QStringLiteral("txtDataTermine")};
        std::vector<FieldCopy> toStudent;
        for (const QString& field : courseFields) toStudent.push_back({field, {field}});
        m.tags = {
            TagAction::loadCard(QStringLiteral("corsi")),
            TagAction::copy(QStringLiteral("allievi"), std::move(toStudent)),
        };
        return m;
    }();
    return member;
}

}  // namespace searchmembers
