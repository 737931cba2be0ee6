#pragma once

#include <QStringList>

// The province codes offered by the province drop-down lists of the cards, in the order shown.
// Any other text of up to two characters may still be typed into such a list.
namespace provinces {

const QStringList& codes();

}  // namespace provinces
