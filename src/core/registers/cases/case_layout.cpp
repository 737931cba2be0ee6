/*
 * Builds the case record layout once from kFields, and names the document labels and the items of
 * the progress list.
 */
#include "case_layout.h"

namespace cases {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

// For example, n = 7 gives "lblDoc07": two digits, padded with zeros.
QString documentLabel(int n) { return QStringLiteral("lblDoc%1").arg(n, 2, 10, QLatin1Char('0')); }

QStringList progressStates()
{
    return {QStringLiteral("Aperta"), QStringLiteral("In lavorazione"), QStringLiteral("Sospesa"),
            QStringLiteral("Non saldata"), QStringLiteral("Chiusa e saldata")};
}

}  // namespace cases
