#pragma once

#include <QString>

namespace protocol {

// The help topic "Applicazione Protocollo Posta.": paragraphs separated by an empty line.
QString helpText();

}  // namespace protocol
