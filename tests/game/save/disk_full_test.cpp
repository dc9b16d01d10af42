// A save onto full storage reports IO_ERR_DISK_FULL and leaves the old save loadable.
// Two ways to be full: writing into /dev/full (every write fails with ENOSPC), which
// works anywhere, and a real small tmpfs filled to the brim, where the test may mount
// one (root in a private mount namespace).
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/save/save_test_support.h"
#include "save/persister.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine_test::TempDir;
using save_test::kSecret;
using save_test::LoadTestSave;
using save_test::MakeTestSave;
using save_test::PackedOf;
using save_test::TestSave;

void ExpectDiskFull(const PersistError& result) {
    EXPECT_EQ(result.Code, PersistCode::IO_ERR_DISK_FULL) << result;
    ASSERT_TRUE(result.Description.has_value());
    EXPECT_EQ(result.Description->rfind("IO write error: ", 0), 0u) << *result.Description;
    EXPECT_NE(result.Description->find("No space left on device"), std::string::npos) << *result.Description;
}

void ExpectLoads(const std::filesystem::path& file, TestSave expected) {
    auto loaded = LoadTestSave(file);
    ASSERT_TRUE(loaded.result.IsOk()) << loaded.result;
    EXPECT_EQ(PackedOf(loaded.save), PackedOf(expected));
}

TEST(DiskFullTest, WriteRefusedForSpaceIsDiskFull) {
    TempDir dir;
    const auto file = dir.Path() / "game.dat";
    TestSave old_save = MakeTestSave(3);
    ASSERT_TRUE(Persister::SaveToFile(old_save, file, kSecret).IsOk());

    TestSave new_save = MakeTestSave(4);
    ExpectDiskFull(Persister::DoSaveToFile(new_save, file, "/dev/full", kSecret));
    ExpectLoads(file, MakeTestSave(3));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));  // a device is never deleted
}

// A tmpfs of `size` mounted on folder in a mount namespace of this process alone, so it
// goes away with the process whatever happens; unmounted when it goes out of scope.
// Mounted() is false when this is not allowed here.
class PrivateTmpfs {
public:
    PrivateTmpfs(const std::filesystem::path& folder, const char* size) : folder_(folder) {
        if (::geteuid() != 0) return;
        if (::unshare(CLONE_NEWNS) != 0) return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~PrivateTmpfs() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool Mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

void FillUp(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::vector<char> chunk(4096, 'x');
    while (out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()))) {
    }
}

TEST(DiskFullTest, FullTmpfsIsDiskFullAndKeepsTheOldSave) {
    TempDir dir;
    const PrivateTmpfs tmpfs(dir.Path(), "256k");
    if (!tmpfs.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root and mount namespaces); "
                        "DiskFullTest.WriteRefusedForSpaceIsDiskFull covers the code path";
    }
    const auto file = dir.Path() / "game.dat";
    TestSave old_save = MakeTestSave(5);
    ASSERT_TRUE(Persister::SaveToFile(old_save, file, kSecret).IsOk());
    FillUp(dir.Path() / "filler");

    TestSave new_save = MakeTestSave(900);  // far more than the few bytes left
    ExpectDiskFull(Persister::SaveToFile(new_save, file, kSecret));
    ExpectLoads(file, MakeTestSave(5));
    // The failed save took back the space it had taken.
    EXPECT_EQ(save_test::FileNamesIn(dir.Path()), (std::vector<std::string>{"filler", "game.dat"}));
}

}  // namespace
}  // namespace game
