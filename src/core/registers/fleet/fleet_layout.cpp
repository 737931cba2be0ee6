/*
 * Gives the fleet record layout, built once from kFields, and the fixed items of the three
 * editable lists on the vehicle card.
 */
#include "fleet_layout.h"

namespace fleet {

// The function-local static is built on the first call, and every caller gets the same object, so
// the returned reference stays valid for the program's life.
const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

QStringList vehicleKinds()
{
    // Nineteen kinds in alphabetical order; each call builds a new list.
    return {QStringLiteral("Autobus"),      QStringLiteral("Autocarro"),      QStringLiteral("Autovettura"),
            QStringLiteral("Camper"),       QStringLiteral("Ciclomotore"),    QStringLiteral("Furgoncino"),
            QStringLiteral("Furgone"),      QStringLiteral("Imbarcazione"),   QStringLiteral("Mezzo agricolo"),
            QStringLiteral("Motocarro"),    QStringLiteral("Motociclo"),      QStringLiteral("Motoscafo"),
            QStringLiteral("Natante"),      QStringLiteral("Rimorchio"),      QStringLiteral("Roulotte"),
            QStringLiteral("Scooter"),      QStringLiteral("Trattore"),       QStringLiteral("Veicolo edile"),
            QStringLiteral("Yacht")};
}

QStringList fuels()
{
    return {QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricit\u00e0"),
            QStringLiteral("GPL"),     QStringLiteral("Ibrida"), QStringLiteral("Metano")};
}

QStringList conditions()
{
    // Not alphabetical: the items keep the order given here.
    return {QStringLiteral("Ottimo"),       QStringLiteral("Buono"),    QStringLiteral("Discreto"),
            QStringLiteral("Utilizzabile"), QStringLiteral("Precario"), QStringLiteral("Da rottamare"),
            QStringLiteral("Dismesso")};
}

}  // namespace fleet
