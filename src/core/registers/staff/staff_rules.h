#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "archive/record_layout.h"

// The staff card's own rules: the checks before a save and the line of a contract to renew.
namespace staff {

// The text of a card control of that name, as it stands on screen.
using ControlText = std::function<QString(const QString& control)>;

enum class ProblemKind { Warning, Plain };

// The first reason a card cannot be saved: the message, how it is shown, and the field that
// gets the focus (empty: the focus stays where it is).
struct SaveProblem {
    ProblemKind kind;
    QString message;
    QString focus;
};

// The checks in order: surname, first name, contract start and expiry filled in; both dates
// real calendar dates; the expiry not before the start; the notice days filled in.
std::optional<SaveProblem> saveProblem(const ControlText& text);

// The line of a contract in the list of contracts to renew (fixed-width columns for a
// monospaced font).
QString renewalLine(const Record& record);

// Surname and first name, each trimmed, joined by one blank: how other cards name a staff member.
QString fullName(const Record& record);

// A value trimmed, then padded with blanks and cut to exactly `width` characters.
QString column(const QString& value, int width);

}  // namespace staff
