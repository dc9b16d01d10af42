/*
 * Checks where the two save keys come from: built-in defaults, each replaceable by its own
 * environment variable, with an error for a value of the wrong form. ScopedVariable arranges the
 * environment for one scope before FromEnvironment is called and restores it afterwards.
 */
#include "save/save_keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace game {
namespace {

// Sets or clears one environment variable for a test and puts it back afterwards.
class ScopedVariable {
public:
    // A null value clears the variable. The old value is copied into a string first, because the
    // pointer from getenv may stop being valid once setenv runs.
    ScopedVariable(std::string_view name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    // Empty means the variable was not set, which differs from set to an empty text; the
    // destructor clears the variable only in the first case.
    std::optional<std::string> old_;
};

TEST(SaveKeysTest, BuildDefaultsAreSixteenAsciiCharacters) {
    const SaveKeys keys = SaveKeys::BuildDefaults();
    EXPECT_NO_THROW(SaveKeys::Validate("salt", keys.SaltKey));
    EXPECT_NO_THROW(SaveKeys::Validate("iv", keys.VIKey));
}

TEST(SaveKeysTest, EnvironmentReplacesEachDefault) {
    const SaveKeys defaults = SaveKeys::BuildDefaults();
    {
        ScopedVariable salt(SaveKeys::kSaltVariable, "0123456789abcdef");
        // The other variable is cleared as well, so a value in the surrounding environment cannot
        // hide the default.
        ScopedVariable iv(SaveKeys::kIvVariable, nullptr);
        const SaveKeys keys = SaveKeys::FromEnvironment();
        EXPECT_EQ(keys.SaltKey, "0123456789abcdef");
        EXPECT_EQ(keys.VIKey, defaults.VIKey);
    }
    {
        ScopedVariable salt(SaveKeys::kSaltVariable, nullptr);
        ScopedVariable iv(SaveKeys::kIvVariable, "fedcba9876543210");
        const SaveKeys keys = SaveKeys::FromEnvironment();
        EXPECT_EQ(keys.SaltKey, defaults.SaltKey);
        EXPECT_EQ(keys.VIKey, "fedcba9876543210");
    }
}

TEST(SaveKeysTest, BadEnvironmentValueIsAnErrorNamingTheVariable) {
    // The last value is 16 bytes long, 14 plus 2, but those two are not ASCII, so a length check
    // alone would let it through. An empty value is an error too and does not select the default.
    const char* bad_values[] = {"", "short", "0123456789abcdefX", "0123456789abcd\xc3\xa9"};
    for (const std::string_view variable : {SaveKeys::kSaltVariable, SaveKeys::kIvVariable}) {
        for (const char* value : bad_values) {
            SCOPED_TRACE(std::string(variable) + "=" + value);
            ScopedVariable set(variable, value);
            try {
                SaveKeys::FromEnvironment();
                ADD_FAILURE() << "no error";
            } catch (const SaveKeysException& error) {
                EXPECT_NE(std::string(error.what()).find(variable), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("16 ASCII characters"), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace game
