/*
 * Maps a result code to fixed text, which MetaException builds into its message; the views point
 * at string literals, so they never dangle.
 */
#include "sync/meta_io_error.h"

namespace game {

std::string_view MetaIoErrorName(MetaIoError err) {
    // With no default label, a cast 6, which no enumerator has, leaves the switch and reaches the
    // last return.
    switch (err) {
        case MetaIoError::NONE: return "NONE";
        case MetaIoError::NO_SPACE_LEFT_IN_ARRAY: return "NO_SPACE_LEFT_IN_ARRAY";
        case MetaIoError::HAS_LEFT_SPACE: return "HAS_LEFT_SPACE";
        case MetaIoError::ARRAY_STACK_IS_EMPTY: return "ARRAY_STACK_IS_EMPTY";
        case MetaIoError::FAIL_READ: return "FAIL_READ";
        case MetaIoError::TYPE_DONT_MATCH: return "TYPE_DONT_MATCH";
        case MetaIoError::DATA_MISSING: return "DATA_MISSING";
        case MetaIoError::GENERIC: return "GENERIC";
    }
    // A value cast from a number that is not a code.
    return "UNKNOWN";
}

}  // namespace game
