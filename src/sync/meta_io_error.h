#pragma once
// Result codes of every data read and write. The numbers are what the safe sync entry
// returns and what save and config errors report, so they never change.

#include <cstdint>
#include <string_view>

namespace game {

enum class MetaIoError : int32_t {
    NONE = 0,
    NO_SPACE_LEFT_IN_ARRAY = 1,  // a value went into a container that is already full
    HAS_LEFT_SPACE = 2,          // a container ended before all its declared elements
    ARRAY_STACK_IS_EMPTY = 3,    // a container ended while none is open
    FAIL_READ = 4,               // the data ended
    TYPE_DONT_MATCH = 5,         // the next element is of another type, or an unknown class id
    DATA_MISSING = 7,            // the current container has no element left
    GENERIC = 10,                // any other failure
};

// The code's name as it appears in log lines ("DATA_MISSING").
std::string_view MetaIoErrorName(MetaIoError err);

}  // namespace game
