#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "output/report_templates.h"

// The schedule card on paper: the card template "Scheda informativa" with 20 rows of label and
// value, and four rows holding a single blank.
namespace schedule_card_print {

inline const QString kTitle = QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO");

// The rows filled from the card's controls as they are on screen (`text` gives a control's text,
// "Sì" or "No" for a check box), each value trimmed: the date as day, month and year ("05 Marzo
// 2018"), the time as hours ":" minutes.
std::vector<report::CardRow> rows(const std::function<QString(const QString&)>& text);

}  // namespace schedule_card_print
