#pragma once
// SDL and the GL driver (Mesa) keep state for the life of the process and never free it:
// at context creation, and as they compile shader variants on first use. In sanitizer
// builds the leak checker is told to look away while they run, so that it keeps
// reporting the game's own leaks and not theirs. Elsewhere this is nothing.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define TRIFORM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TRIFORM_LEAK_CHECKED 1
#endif
#endif

namespace engine {

struct DriverStateScope {
#ifdef TRIFORM_LEAK_CHECKED
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace engine
