#pragma once
// The two fixed inputs of the save cipher besides the secret: the salt of the key
// derivation and the initialisation vector. Each is 16 ASCII characters, the same for
// every file and every device. The build sets a default for each (the CMake cache
// variables TRIFORM_SAVE_SALT and TRIFORM_SAVE_IV); the environment variables of the
// same names replace them at run time.

#include <cstddef>
#include <string>
#include <string_view>

#include "util/game_exception.h"

namespace game {

// A key setting that is not exactly 16 ASCII characters; the message names the setting.
class SaveKeysException : public GameException {
public:
    using GameException::GameException;
};

struct SaveKeys {
    static constexpr std::size_t kLength = 16;
    static constexpr std::string_view kSaltVariable = "TRIFORM_SAVE_SALT";
    static constexpr std::string_view kIvVariable = "TRIFORM_SAVE_IV";

    std::string SaltKey;
    std::string VIKey;

    // The values the build was configured with.
    static SaveKeys BuildDefaults();
    // The build defaults, each replaced by its environment variable when that is set.
    // Throws SaveKeysException naming the variable when a set value is not exactly 16
    // ASCII characters.
    static SaveKeys FromEnvironment();
    // The keys every save and load uses: FromEnvironment() on the first call, kept for
    // the run. Called once at start-up, so a bad setting stops the game there.
    static const SaveKeys& Current();

    // Throws SaveKeysException naming `name` unless value is 16 ASCII characters.
    static void Validate(std::string_view name, std::string_view value);
};

}  // namespace game
