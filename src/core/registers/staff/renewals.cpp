#include "renewals.h"

#include "archive/archive.h"
#include "staff_layout.h"
#include "staff_rules.h"
#include "text/text_rules.h"

namespace staff {

QStringList renewalLines(Archive& archive, const QDate& today)
{
    QStringList lines;
    archive.scan([&](int, const char* bytes) {
        const Record record(layout(), bytes);
        if (renewalDue(record.text(u"txtScadenza"), record.text(u"txtPreavviso"), today).value_or(false))
            lines << renewalLine(record);
        return true;
    });
    return lines;
}

std::vector<int> positionsOfRenewalLine(Archive& archive, const QString& line)
{
    const QString wanted = text::trimmed(line);
    std::vector<int> positions;
    archive.scan([&](int position, const char* bytes) {
        if (text::trimmed(renewalLine(Record(layout(), bytes))) == wanted) positions.push_back(position);
        return true;
    });
    return positions;
}

}  // namespace staff
