/*
 * Builds the student record layout from kFields once, on the first call, and returns that same
 * instance to every caller.
 */
#include "student_layout.h"

namespace students {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

}  // namespace students
