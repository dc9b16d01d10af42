/*
 * Exercises a log file that listens to the process-wide logger for as long as its object lives.
 * The fixture swaps in a silent sink and a warning threshold, and puts the former ones back
 * afterwards. The tests then simulate program runs, each one opening and closing a log in the same
 * folder, and read the resulting files for rotation, level filtering and the handling of symbolic
 * links.
 */
#include "engine/platform/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogFile;
using engine::LogLevel;

// The terminal shows warnings only, as a plain run does; the file still hears info.
class LogFileTest : public ::testing::Test {
protected:
    // Saves the global logger settings before replacing them, since they outlive the fixture and
    // would otherwise leak into later tests.
    void SetUp() override {
        previousThreshold_ = engine::Logger::Threshold();
        previousSink_ = engine::Logger::SetSink([](LogLevel, std::string_view) {});
        engine::Logger::SetThreshold(LogLevel::Warning);
    }
    void TearDown() override {
        engine::Logger::SetThreshold(previousThreshold_);
        engine::Logger::SetSink(previousSink_);
    }

    fs::path Logs() const { return dir_.Path() / "logs"; }

    // One call stands for one program run: the log opens here and closes when the local object is
    // destroyed on return. The debug line lies below the file's info level, so it must not appear.
    void Run(const std::string& line) {
        LogFile file(Logs(), LogLevel::Info);
        engine::LogInfo(line);
        engine::LogDebug("not kept at info level");
    }

    engine_test::TempDir dir_;
    LogLevel previousThreshold_ = LogLevel::Info;
    engine::Logger::Sink previousSink_;
};

TEST_F(LogFileTest, KeepsTheLastFiveRunsNewestFirst) {
    // With seven runs the current file holds run 7, the .1 file run 6 and the .4 file run 3. Runs
    // 1 and 2 have dropped out, so no .5 file may exist.
    for (int run = 1; run <= 7; ++run) Run("run " + std::to_string(run));

    const std::string current = engine_test::ReadText(Logs() / "triform.log");
    EXPECT_NE(current.find("[info] run 7\n"), std::string::npos) << current;
    EXPECT_EQ(current.find("not kept"), std::string::npos);
    EXPECT_NE(engine_test::ReadText(Logs() / "triform.1.log").find("run 6"), std::string::npos);
    EXPECT_NE(engine_test::ReadText(Logs() / "triform.4.log").find("run 3"), std::string::npos);
    EXPECT_FALSE(fs::exists(Logs() / "triform.5.log"));
}

TEST_F(LogFileTest, WritesThroughNoLinkOutOfTheDataFolder) {
    engine_test::TempDir outside;
    const fs::path target = outside.Path() / "precious.txt";
    engine_test::WriteText(target, "keep me");

    // The log folder itself a link out: refused, nothing written there.
    fs::create_directory_symlink(outside.Path(), Logs());
    EXPECT_THROW(LogFile(Logs(), LogLevel::Info), std::runtime_error);
    EXPECT_FALSE(fs::exists(outside.Path() / "triform.log"));
    // Removes the link itself, not the folder it points to, so a real folder can take its place.
    fs::remove(Logs());

    // The log file a link out: moved aside as a link, never written through.
    fs::create_directory(Logs());
    fs::create_symlink(target, Logs() / "triform.log");
    Run("after the link");
    EXPECT_EQ(engine_test::ReadText(target), "keep me");
    // symlink_status does not follow links, so this proves that the name is now a real file and
    // not still the link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Logs() / "triform.log")));
    EXPECT_NE(engine_test::ReadText(Logs() / "triform.log").find("after the link"), std::string::npos);
}

TEST_F(LogFileTest, StopsHearingTheLogOnceClosed) {
    Run("inside");
    // A warning passes the threshold set in SetUp, so its absence from the file comes from the
    // closed log and not from filtering.
    engine::LogWarning("after the run");
    EXPECT_EQ(engine_test::ReadText(Logs() / "triform.log").find("after the run"), std::string::npos);
}

}  // namespace
