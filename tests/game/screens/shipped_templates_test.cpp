// Every template the game ships loads under the limits a template must keep (how deep
// objects nest, how long an array or a track is), with all of the game's components.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "support/screens_fixture.h"

namespace {

constexpr std::string_view kTemplateSuffix = ".prefab.json";

class ShippedTemplatesTest : public screenstest::ScreensTest {};

TEST_F(ShippedTemplatesTest, EveryOneLoadsUnderTheLimits) {
    const std::filesystem::path resources = std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources";
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const std::string file = entry.path().lexically_relative(resources).generic_string();
        if (!file.ends_with(kTemplateSuffix)) continue;
        const std::string path = file.substr(0, file.size() - kTemplateSuffix.size());
        try {
            EXPECT_NE(engine::Resources::Load<engine::GameObject>(path), nullptr) << path;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        ++loaded;
    }
    EXPECT_GT(loaded, 20);
}

}  // namespace
