// A save can be cut off at any moment (the game is killed, the device loses power).
// A child process saves a changing record in a loop and is killed with SIGKILL at random
// moments; after every kill the save must load, holding either the record last
// confirmed or the one that was being saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/random.h"
#include "game/save/save_test_support.h"
#include "save/persister.h"
#include "save/save_files.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using save_test::kSecret;
using save_test::LoadTestSave;
using save_test::PackedOf;
using save_test::TestSave;

constexpr int kKills = 200;

// Record n: level n, and a size that changes from one record to the next.
TestSave CrashRecord(int n) {
    TestSave save = save_test::MakeTestSave(n % 97);
    save.local->level = n;
    return save;
}

// Saves records first, first + 1, ... until killed; reports each finished save's number
// on ack_fd. Never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int first, int ack_fd, uint32_t seed) {
    engine::Random::InitState(seed);  // a fresh temporary name sequence in every child
    for (int n = first;; ++n) {
        TestSave save = CrashRecord(n);
        if (!Persister::SaveToFile(save, file, kSecret).IsOk()) ::_exit(3);
        if (::write(ack_fd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

std::chrono::microseconds TimeOfOneSave(const std::filesystem::path& file) {
    constexpr int kRuns = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
        TestSave save = CrashRecord(i);
        EXPECT_TRUE(Persister::SaveToFile(save, file, kSecret).IsOk());
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / kRuns;
}

TEST(CrashSafetyTest, KilledSaveLeavesThePreviousOrTheNewRecord) {
    engine_test::TempDir dir;
    const auto file = dir.Path() / "game.dat";
    const auto save_time = TimeOfOneSave(file);
    TestSave start = CrashRecord(0);
    ASSERT_TRUE(Persister::SaveToFile(start, file, kSecret).IsOk());

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Up to three saves' time: kills land before, inside and between saves.
    std::uniform_int_distribution<long> delay_us(0, 3 * save_time.count() + 200);

    int current = 0;  // the record the file holds
    int killed_mid_write = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            SaveForever(file, current + 1, acks[1], static_cast<uint32_t>(kill) + 1);
        }
        ::close(acks[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself, status " << status;
        int confirmed = current;
        for (int n = 0; ::read(acks[0], &n, sizeof n) == sizeof n;) confirmed = n;
        ::close(acks[0]);

        const size_t leftovers = save_files::FindLeftovers(file).size();
        if (leftovers > 0) ++killed_mid_write;
        // Only the save that was cut off may have left its temporary file.
        ASSERT_LE(leftovers, 1u) << "kill " << kill << ": interrupted saves pile up";
        auto loaded = LoadTestSave(file);
        ASSERT_TRUE(loaded.result.IsOk()) << "kill " << kill << ": " << loaded.result;
        const int level = loaded.save.local->level;
        ASSERT_TRUE(level == confirmed || level == confirmed + 1)
            << "kill " << kill << ": loaded record " << level << ", last confirmed " << confirmed;
        TestSave expected = CrashRecord(level);
        ASSERT_EQ(PackedOf(loaded.save), PackedOf(expected)) << "kill " << kill;
        current = level;
    }
    std::cout << kKills << " kills, " << killed_mid_write << " of them with a temporary file written, "
              << current << " records saved\n";
    // The kills have to hit saves in progress, or this test shows nothing.
    EXPECT_GT(killed_mid_write, 0);
}

}  // namespace
}  // namespace game
