/*
 * Holds the digit test and picks which check window a tax code button opens.
 */
#include "check_report.h"

#include "text/text_rules.h"

namespace checks {

bool isDigitsOnly(QStringView text)
{
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!isAsciiDigit(c)) return false;
    return true;
}

TaxCodeButtonTarget taxCodeButtonTarget(const QString& fieldText)
{
    // Trimming first means a VAT number with spaces around it still goes to the VAT number check.
    return isDigitsOnly(text::trimmed(fieldText)) ? TaxCodeButtonTarget::VatNumberCheck
                                                  : TaxCodeButtonTarget::TaxCodeCheck;
}

}  // namespace checks
