/*
 * Chooses the salt and IV from the environment or from the defaults compiled in. Current() is the
 * cached entry point: it calls FromEnvironment(), which resolves each setting through
 * FromVariable(), and that passes a value found in the environment to Validate().
 */
#include "save/save_keys.h"

#include <algorithm>
#include <cstdlib>

// The build passes both defaults; a build without them must not compile quietly.
#if !defined(TRIFORM_SAVE_SALT_DEFAULT) || !defined(TRIFORM_SAVE_IV_DEFAULT)
#error "TRIFORM_SAVE_SALT_DEFAULT and TRIFORM_SAVE_IV_DEFAULT must be defined by the build"
#endif

namespace game {
namespace {

constexpr std::string_view kSaltDefault = TRIFORM_SAVE_SALT_DEFAULT;
constexpr std::string_view kIvDefault = TRIFORM_SAVE_IV_DEFAULT;
static_assert(kSaltDefault.size() == SaveKeys::kLength, "the default salt must be 16 characters");
static_assert(kIvDefault.size() == SaveKeys::kLength, "the default IV must be 16 characters");

std::string FromVariable(std::string_view name, std::string_view fallback) {
    const char* value = std::getenv(std::string(name).c_str());
    // Only an unset variable falls back to the default; one set to an empty string has 0 bytes and
    // is refused by Validate().
    if (value == nullptr) return std::string(fallback);
    SaveKeys::Validate(name, value);
    return value;
}

}  // namespace

SaveKeys SaveKeys::BuildDefaults() { return {std::string(kSaltDefault), std::string(kIvDefault)}; }

SaveKeys SaveKeys::FromEnvironment() {
    return {FromVariable(kSaltVariable, kSaltDefault), FromVariable(kIvVariable, kIvDefault)};
}

const SaveKeys& SaveKeys::Current() {
    // Initialised once, so later changes to the environment go unnoticed; if it throws, the next
    // call tries again.
    static const SaveKeys keys = FromEnvironment();
    return keys;
}

void SaveKeys::Validate(std::string_view name, std::string_view value) {
    const bool ascii = std::all_of(value.begin(), value.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (value.size() != kLength || !ascii) {
        // The value itself stays out of the message: it is part of the save key.
        throw SaveKeysException(std::string(name) + " must be exactly 16 ASCII characters (got " +
                                std::to_string(value.size()) + " bytes" +
                                (ascii ? "" : ", not all ASCII") + ")");
    }
}

}  // namespace game
