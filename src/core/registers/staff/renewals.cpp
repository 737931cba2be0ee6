/*
 * Lists the staff cards due for renewal. It scans the whole archive and keeps each card whose
 * expiry date less its notice days has reached today, as dates::dueWithNotice decides. For each
 * kept card it appends the card's renewal line with its position.
 */
#include "renewals.h"

#include "archive/archive.h"
#include "staff_layout.h"
#include "staff_rules.h"
#include "text/dates.h"

namespace staff {

ListLines renewalLines(Archive& archive, const QDate& today)
{
    ListLines lines;
    archive.scan([&](int position, const char* bytes) {
        const Record record(layout(), bytes);
        if (dates::dueWithNotice(record.text(u"txtScadenza"), record.text(u"txtPreavviso"), today).value_or(false))
            lines.append(renewalLine(record), position);
        return true;
    });
    return lines;
}

}  // namespace staff
