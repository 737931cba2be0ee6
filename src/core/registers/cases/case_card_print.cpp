/*
 * Builds the case card's print rows from the screen controls, then prefixes the VAT number row
 * with "N. ", even when it is empty.
 */
#include "case_card_print.h"

namespace case_card_print {

std::vector<report::CardRow> rows(const std::function<QString(const QString&)>& controlText)
{
    std::vector<report::CardRow> out = report::cardRows(kRows, controlText);
    for (report::CardRow& row : out)
        if (row.label == QLatin1String("Partita IVA:")) row.value.prepend(kVatPrefix);
    return out;
}

}  // namespace case_card_print
