/*
 * Builds the equipment record layout from kFields on the first call and returns that same instance
 * on every later call.
 */
#include "equipment_layout.h"

namespace equipment {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

}  // namespace equipment
