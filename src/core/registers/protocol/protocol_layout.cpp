/*
 * Builds the protocol record layout once and shares it.
 */
#include "protocol_layout.h"

namespace protocol {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

}  // namespace protocol
