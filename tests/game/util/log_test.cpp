/*
 * Follows a log call along its three outputs: the stored history, the engine's logger and the
 * listener for its level. The fixture swaps the engine's sink for one that collects lines, and
 * puts the shared static state back afterwards. The history cannot be cleared here, so tests
 * compare only what was added since SetUp. That makes order matter: the test that overfills the
 * history has to run last.
 */
#include "util/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace {

// Captures what reaches the engine's log and resets the game log's listeners and counters.
class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // SetSink hands back the sink it replaces, which TearDown needs to restore it.
        previous_sink_ = engine::Logger::SetSink(
            [this](engine::LogLevel level, std::string_view line) { engine_lines_.emplace_back(level, line); });
        previous_threshold_ = engine::Logger::Threshold();
        // The lowest threshold used here keeps the engine from filtering out lines before they
        // reach the sink.
        engine::Logger::SetThreshold(engine::LogLevel::Debug);
        history_before_ = game::Log::GetHistory();
    }
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    // Listeners hold references to locals of the test body and are dropped for the same reason.
    void TearDown() override {
        engine::Logger::SetSink(previous_sink_);
        engine::Logger::SetThreshold(previous_threshold_);
        game::Log::on_info = game::Log::on_debug = game::Log::on_warn = game::Log::on_error = nullptr;
        game::Log::frame_count = 0;
        game::Log::tick_count = 0;
    }
    // Cuts off the old text by its length. This holds only while no old line has been pushed out
    // of the history; after that the cut would land in the wrong place.
    std::string NewHistory() const { return game::Log::GetHistory().substr(history_before_.size()); }

    std::vector<std::pair<engine::LogLevel, std::string>> engine_lines_;
    std::string history_before_;

private:
    engine::Logger::Sink previous_sink_;
    engine::LogLevel previous_threshold_ = engine::LogLevel::Info;
};

TEST_F(LogTest, LineShowsTimeWithoutLeadingZerosThenCountersThenText) {
    game::Log::frame_count = 12;
    game::Log::tick_count = 3;
    // The parts are hour, minute, second and millisecond, unpadded, then the frame count with the
    // tick count in brackets. An empty text still leaves the blank before the line break.
    EXPECT_EQ(game::Log::MakeMsg(game::LogTime{9, 5, 3, 42}, "text"), "9:5:3.42 12(3) text\n");
    EXPECT_EQ(game::Log::MakeMsg(game::LogTime{23, 59, 59, 999}, ""), "23:59:59.999 12(3) \n");

    // The clock is read inside MakeMsg, so only the shape of the time can be checked, while the
    // counters are fixed at 12 and 3.
    const std::regex now_line(R"(^\d{1,2}:\d{1,2}:\d{1,2}\.\d{1,3} 12\(3\) now\n$)");
    EXPECT_TRUE(std::regex_match(game::Log::MakeMsg("now"), now_line)) << game::Log::MakeMsg("now");
}

TEST_F(LogTest, NullMessagesGiveNoText) {
    const char* null_text = nullptr;
    game::Log::Info(null_text);
    game::Log::Info(nullptr);
    game::Log::Info(std::optional<int>{});
    const std::string history = NewHistory();
    // Each null form still writes a line of its own: three calls give three prefixes with nothing
    // after the blank.
    const std::regex empty_lines(R"(^(\d+:\d+:\d+\.\d+ 0\(0\) \n){3}$)");
    EXPECT_TRUE(std::regex_match(history, empty_lines)) << history;
}

TEST_F(LogTest, PlainFormsKeepHistoryReachEngineAndTellTheirListener) {
    std::vector<std::string> heard;
    // Builds a listener that puts its tag before the line, so that the order and the level of each
    // call can be read from one list.
    auto listen = [&heard](const char* tag) {
        return [&heard, tag](const std::string& line) { heard.push_back(tag + line); };
    };
    game::Log::on_info = listen("info:");
    game::Log::on_debug = listen("debug:");
    game::Log::on_warn = listen("warn:");
    game::Log::on_error = listen("error:");

    game::Log::Info("one");
    game::Log::Debug(2);
    game::Log::Warn(std::string("three"));
    game::Log::Error(4.5);

    // Debug lines reach the engine at Info level; only the listener tells the two apart.
    const std::vector<std::pair<engine::LogLevel, std::string>> expected_levels = {
        {engine::LogLevel::Info, "one"}, {engine::LogLevel::Info, "2"},
        {engine::LogLevel::Warning, "three"}, {engine::LogLevel::Error, "4.5"}};
    ASSERT_EQ(engine_lines_.size(), expected_levels.size());
    ASSERT_EQ(heard.size(), expected_levels.size());
    const char* tags[] = {"info:", "debug:", "warn:", "error:"};
    std::string expected_history;
    for (std::size_t i = 0; i < expected_levels.size(); ++i) {
        const std::string& line = engine_lines_[i].second;
        EXPECT_EQ(engine_lines_[i].first, expected_levels[i].first);
        EXPECT_TRUE(line.ends_with(" 0(0) " + expected_levels[i].second + "\n")) << line;
        // The listener gets the very line the engine got, including time and line break, and the
        // history is those same lines joined.
        EXPECT_EQ(heard[i], tags[i] + line);
        expected_history += line;
    }
    EXPECT_EQ(NewHistory(), expected_history);
}

// The safe forms leave both the history and the listeners alone, yet the engine still gets the
// complete line with its prefix.
TEST_F(LogTest, SafeFormsReachOnlyTheEngine) {
    int heard = 0;
    game::Log::on_info = game::Log::on_debug = game::Log::on_warn = game::Log::on_error =
        [&heard](const std::string&) { ++heard; };

    game::Log::InfoSafe("a");
    game::Log::DebugSafe("b");
    game::Log::WarnSafe("c");
    game::Log::ErrorSafe("d");

    EXPECT_EQ(game::Log::GetHistory(), history_before_);
    EXPECT_EQ(heard, 0);
    ASSERT_EQ(engine_lines_.size(), 4u);
    EXPECT_EQ(engine_lines_[0].first, engine::LogLevel::Info);
    EXPECT_EQ(engine_lines_[1].first, engine::LogLevel::Info);
    EXPECT_EQ(engine_lines_[2].first, engine::LogLevel::Warning);
    EXPECT_EQ(engine_lines_[3].first, engine::LogLevel::Error);
    EXPECT_TRUE(engine_lines_[3].second.ends_with(" 0(0) d\n"));
}

TEST_F(LogTest, ListenerMayRemoveItselfWhileCalled) {
    int calls = 0;
    game::Log::on_info = [&calls](const std::string&) {
        ++calls;
        // Assigning null destroys the stored function while it is running, so Log must not rely on
        // on_info staying alive during the call. The counter is raised first because the captures
        // may be gone after this line.
        game::Log::on_info = nullptr;
    };
    game::Log::Info("first");
    game::Log::Info("second");
    EXPECT_EQ(calls, 1);
}

// Last in the file: it leaves the history full.
TEST_F(LogTest, TheHistoryKeepsOnlyTheNewestLines) {
    for (std::size_t i = 0; i < game::Log::kHistoryLines + 5; ++i) game::Log::Info("line " + std::to_string(i));
    const std::string history = game::Log::GetHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), static_cast<long>(game::Log::kHistoryLines));
    EXPECT_NE(history.find(") line 5\n"), std::string::npos);
    EXPECT_EQ(history.find(") line 4\n"), std::string::npos);
    EXPECT_TRUE(history.ends_with(") line " + std::to_string(game::Log::kHistoryLines + 4) + "\n"));
}

}  // namespace
