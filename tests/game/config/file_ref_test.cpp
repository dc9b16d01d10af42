// FMT_FILE_REF entries: the body is a file named by a path relative to the bundle's
// folder (or a folder set for it), and no path may lead out of that folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bundle_writer.h"
#include "config/configs.h"
#include "failure_message.h"
#include "support/temp_dir.h"
#include "test_configs.h"

namespace game::config_test {
namespace {


// The row's body is the text of the path itself. Taking a string_view keeps the full length, so a
// path with a NUL byte inside reaches the bundle uncut.
TestRow FileRow(std::string_view path) {
    return {ConfEntry::FMT_FILE_REF, 5, 0, kLevels, TextBytes(path)};
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    // A new temporary folder has no "parts" in it yet, so the parent folders are made before the
    // file is written.
    std::filesystem::create_directories(path.parent_path());
    engine_test::WriteText(path, std::string(bytes.begin(), bytes.end()));
}

// The entry is resolved on the caller's own Configs, so a test can set the folder first or try
// again after a failure.
std::string ResolveFailure(Configs& configs) {
    return FailureMessage([&configs] { configs.At(0); });
}

class FileRef : public ::testing::Test {
protected:
    FileRef() {
        levels_.title = "from a file";
        WriteBytes(dir_.Path() / "parts" / "levels.msgpack", BodyOf(levels_));
    }

    engine_test::TempDir dir_;
    TestConfLevels levels_;
};

// No folder is set here: LoadFile takes it from the bundle's own path.
TEST_F(FileRef, APathIsTakenRelativeToTheBundleFile) {
    WriteBytes(dir_.Path() / "packed_bundle", BundleOf({FileRow("parts/levels.msgpack")}));
    Configs configs(TestConfigClasses());

    ASSERT_TRUE(configs.LoadFile(dir_.Path() / "packed_bundle"));

    EXPECT_EQ(configs.Get<TestConfLevels>(5)->title, "from a file");
}

// A bundle read from memory has no folder of its own. It still loads, and the failure appears only
// when the entry is resolved. Setting the folder afterwards is enough, since the failed attempt
// leaves the entry open to another try.
TEST_F(FileRef, ASetFolderServesABundleFromMemory) {
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({FileRow("levels.msgpack")}))));
    EXPECT_EQ(ResolveFailure(configs),
              "Bad file reference 5: no folder to find \"levels.msgpack\" in");

    configs.SetFileRefFolder(dir_.Path() / "parts");

    EXPECT_EQ(configs.Get<TestConfLevels>(5)->title, "from a file");
}

TEST_F(FileRef, PathsOutOfTheFolderAreRefused) {
    // The file outside the folder exists and holds a valid config, so the refusal must come from
    // the path rule and not from a failed open.
    WriteBytes(dir_.Path() / "secret.msgpack", BodyOf(levels_));
    // The third path starts inside the folder and then climbs out: "levels/../../secret.msgpack"
    // comes down to "../secret.msgpack". The last one needs its length spelled out, 14 + 1 + 4 =
    // 19, because a plain literal would end at the NUL and leave the valid name "levels.msgpack".
    const std::vector<std::string> refused = {(dir_.Path() / "secret.msgpack").string(),
                                              "../secret.msgpack", "levels/../../secret.msgpack",
                                              "..", std::string("levels.msgpack\0.bak", 19)};
    for (const std::string& path : refused) {
        Configs configs(TestConfigClasses());
        configs.SetFileRefFolder(dir_.Path() / "parts");
        ASSERT_TRUE(configs.Load(StreamOf(BundleOf({FileRow(path)}))));
        const std::string expected = "Bad file reference 5: \"" + path +
                                     "\" is not a relative path inside the bundle's folder";
        // An exception's text ends at a NUL byte, so the expectation is cut the same way.
        EXPECT_EQ(ResolveFailure(configs), std::string(expected.c_str())) << path;
    }
}

// The path itself obeys the rules, so the lookup gets as far as opening the file. The failure then
// quotes the full path with the system's reason.
TEST_F(FileRef, AMissingFileIsNamedInTheFailure) {
    Configs configs(TestConfigClasses());
    configs.SetFileRefFolder(dir_.Path());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({FileRow("gone.msgpack")}))));

    EXPECT_EQ(ResolveFailure(configs), "Bad file reference 5: cannot open '" +
                                           (dir_.Path() / "gone.msgpack").string() +
                                           "': No such file or directory");
}

// A bundle file that cannot be opened is reported by an exception, not by LoadFile returning
// false.
TEST_F(FileRef, AMissingBundleFileFailsToLoad) {
    const std::filesystem::path bundle = dir_.Path() / "packed_bundle";
    EXPECT_EQ(
        FailureMessage([&bundle] { Configs(TestConfigClasses()).LoadFile(bundle); }),
        "Bundle read error: cannot open '" + bundle.string() + "': No such file or directory");
}

}  // namespace
}  // namespace game::config_test
