/*
 * Builds the rows of the printed schedule card from the text of the card's controls. Two composed
 * rows for date and time come first, then eighteen label/value rows, then blank rows up to
 * report::kCardRows.
 */
#include "schedule_card_print.h"

#include <array>

#include "text/text_rules.h"

namespace schedule_card_print {
namespace {

// Rows 3 to 20: a label and the control whose text is the value.
constexpr std::array<report::CardRowSource, 18> kPlainRows = {{
    {"Giorni preavviso:", "txtAvviso"},
    {"Responsabile:", "txtResponsabile"},
    {"Codice fiscale:", "txtCodFisc"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Persona da incontrare:", "txtAllievo"},
    {"Codice fiscale:", "txtCodFiscPro"},
    {"Telefono preferenziale:", "txtPreferenziale"},
    {"Tipo veicolo:", "txtVeicolo"},
    {"Marca e modello:", "txtMarca"},
    {"Targa:", "txtTarga"},
    {"Tipologia attivit\xc3\xa0:", "txtAttivita"},
    {"Causale:", "txtCausale"},
    {"Modalit\xc3\xa0 di pagamento:", "txtOfficina"},
    {"Importo in euro:", "txtCosto"},
    {"Luogo:", "txtLuogo"},
    {"Note:", "txtNote"},
    {"Appuntamento da confermare:", "chkDaConfermare"},
    {"Pagamento effettuato:", "chkEffettuata"},
}};

}  // namespace

std::vector<report::CardRow> rows(const std::function<QString(const QString&)>& text)
{
    // Each part is trimmed, so an empty control leaves an empty part; a time with no hours or
    // minutes prints as ":" alone.
    auto value = [&](const char* name) { return text::trimmed(text(QString::fromLatin1(name))); };
    std::vector<report::CardRow> out = {
        {QStringLiteral("Data scadenza:"),
         value("txtGiorno") + QLatin1Char(' ') + value("txtMese") + QLatin1Char(' ') + value("lblAnno")},
        {QStringLiteral("Ora appuntamento:"), value("txtOreApp") + QLatin1Char(':') + value("txtMinutiApp")},
    };
    // cardRows reads each label/control pair through the same text function, and its rows follow
    // the two composed ones. The loop below adds rows of a single space until the template's count
    // is reached; it never removes rows.
    for (const report::CardRow& row : report::cardRows(kPlainRows, text)) out.push_back(row);
    while (out.size() < size_t(report::kCardRows)) out.push_back({QStringLiteral(" "), QStringLiteral(" ")});
    return out;
}

}  // namespace schedule_card_print
