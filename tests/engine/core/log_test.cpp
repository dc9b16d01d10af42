/*
 * Checks that the logger filters messages by level before they reach the sink, and that level
 * names are parsed.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EngineLog, ThresholdDropsLowerLevelsAndSinkSeesTheRest) {
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    // SetSink returns the sink it replaces, kept here so it can be put back.
    auto previous = engine::Logger::SetSink(
        [&](engine::LogLevel level, std::string_view text) { seen.emplace_back(level, text); });
    const auto old_threshold = engine::Logger::Threshold();
    engine::Logger::SetThreshold(engine::LogLevel::Warning);

    engine::LogInfo("dropped");
    engine::LogWarning("kept");
    engine::LogError("also kept");

    // Restored before the assertions: a failing ASSERT returns at once and would leave a sink that
    // refers to the dead local vector.
    engine::Logger::SetThreshold(old_threshold);
    engine::Logger::SetSink(previous);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(seen[1].second, "also kept");
}

TEST(EngineLog, ParsesLevelNames) {
    EXPECT_EQ(engine::ParseLogLevel("warn"), engine::LogLevel::Warning);
    EXPECT_EQ(engine::ParseLogLevel("debug"), engine::LogLevel::Debug);
    EXPECT_FALSE(engine::ParseLogLevel("loud").has_value());
}

}  // namespace
