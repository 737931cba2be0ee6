#pragma once

#include <QString>
#include <array>

// The equipment card printed on the card template "Scheda informativa": the label of each row and
// the card control whose text, as shown, is its value. Rows 21 to 24 stay empty; the notice days
// and the revision flag are not printed.
namespace equipment_card_print {

inline const QString kTitle = QStringLiteral("SCHEDA ATTREZZATURA");

struct Row {
    const char* label;  // UTF-8
    const char* control;
};

inline constexpr std::array<Row, 20> kRows = {{
    {"Codice attrezzatura:", "txtCodice"},
    {"Tipologia:", "txtTipologia"},
    {"Valore in euro:", "txtEuro"},
    {"Marca e modello:", "txtMarca"},
    {"Descrizione:", "txtDescrizione"},
    {"Matricola:", "txtMatricola"},
    {"Alimentazione:", "txtAlimentazione"},
    {"Dimensioni:", "txtDimensioni"},
    {"Modalit\xc3\xa0 di utilizzo:", "txtUtilizzo"},
    {"Documento di acquisto:", "txtDocumento"},
    {"Data di acquisto:", "txtDataAcq"},
    {"Garanzia:", "txtGaranzia"},
    {"Persona di contatto:", "txtPersona"},
    {"Tel. assistenza tecnica:", "txtTelAss"},
    {"Data prossima revisione:", "txtDataSca"},
    {"Ditta fornitrice:", "txtDitta"},
    {"Titolare o responsabile:", "txtTitolare"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Modalit\xc3\xa0 di pagamento:", "txtPagamento"},
    {"Note:", "txtNote"},
}};

}  // namespace equipment_card_print
