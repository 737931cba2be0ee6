/*
 * Builds the staff record layout from kFields once, on the first call, and returns that same
 * instance to every caller.
 */
#include "staff_layout.h"

namespace staff {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

}  // namespace staff
