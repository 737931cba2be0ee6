/*
 * Builds the course record layout once from kFields, then shares it.
 */
#include "course_layout.h"

namespace courses {

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

}  // namespace courses
