#pragma once

#include <QString>
#include <array>

#include "output/report_templates.h"

// The vehicle card on paper and in "Automezzo.pdf": the card template "Scheda informativa" with
// 24 rows. The deed references, maximum weight, wheels, axles, registration documents and the
// availability flag are not printed.
namespace fleet_card_print {

inline const QString kTitle = QStringLiteral("SCHEDA VEICOLO");
// The PDF file written beside the program, replaced every time.
inline const QString kPdfFileName = QStringLiteral("Automezzo.pdf");

inline constexpr std::array<report::CardRowSource, report::kCardRows> kRows = {{
    {"Tipo veicolo:", "txtVeicolo"},
    {"Marca e modello:", "txtMarca", "txtModello"},
    {"Categoria di patente:", "txtPatente"},
    {"Alimentazione:", "txtAlimentazione"},
    {"Targa:", "txtTarga"},
    {"Impianti e accessori:", "txtImpianti"},
    {"Telaio:", "txtTelaio"},
    {"Data immatricolazione:", "txtImmatricolazione"},
    {"Cilindrata:", "txtCilindrata"},
    {"Cavalli fiscali / kW:", "txtCavalli"},
    {"Tipo di possesso:", "txtPossesso"},
    {"Cambio:", "txtCambio"},
    {"Numero posti:", "txtPosti"},
    {"Rimorchio / Semirimorchio:", "txtRimorchio"},
    {"Velocit\xc3\xa0 raggiunta:", "txtVelocita"},
    {"Pneumatici:", "txtPneumatici"},
    {"Compatibilit\xc3\xa0 ambientale:", "txtAmbientale"},
    {"Copertura assicurativa:", "txtCompagnia"},
    {"Incidenti subiti:", "txtIncidenti"},
    {"Stato veicolo:", "txtStato"},
    {"Proprietario:", "txtConducente"},
    {"Codice fiscale:", "txtCodFisc"},
    {"Recapito preferenziale:", "txtRecapito"},
    {"Note:", "txtNote"},
}};

}  // namespace fleet_card_print
