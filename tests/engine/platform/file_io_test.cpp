/*
 * Checks that a whole file is read into a caller's string only when it is a regular file within a
 * byte cap. Each test builds its inputs in a temporary folder owned by the fixture, calls the
 * reader, and then looks at both the returned result and the string passed in. Refusals are
 * compared by error number and by full message text.
 */
#include "engine/platform/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using engine::ReadWholeFile;

class ReadWholeFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = dir_.Path() / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is returned. Binary mode keeps the size equal to the text's
        // length, which the cap cases count on.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    engine_test::TempDir dir_;
};

TEST_F(ReadWholeFileTest, ReadsARegularFileUpToItsCapAlsoThroughALink) {
    const std::filesystem::path file = Write("four", "abcd");
    std::filesystem::create_symlink(file, dir_.Path() / "link");
    for (const auto& path : {file, dir_.Path() / "link"}) {
        std::string contents;
        // The cap is inclusive: four bytes pass with a cap of 4, while five give EFBIG below.
        ASSERT_TRUE(ReadWholeFile(path, contents, 4).Ok()) << path;
        EXPECT_EQ(contents, "abcd");
    }
}

// What is not a regular file within the cap is refused at once, naming the file and
// what it is, and leaves the caller's contents alone.
TEST_F(ReadWholeFileTest, RefusesWhatIsNotASmallRegularFile) {
    const std::filesystem::path fifo = dir_.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The kind is judged after following the link, so the message says device, not link.
    std::filesystem::create_symlink("/dev/zero", dir_.Path() / "zero");
    struct Case {
        std::filesystem::path path;
        int error;
        std::string why;
    };
    const Case cases[] = {
        {Write("five", "abcde"), EFBIG, "it holds more than 4 bytes, the most this kind of file may hold"},
        {fifo, EINVAL, "it is a FIFO, not a regular file"},  // nobody writes: must not block
        {dir_.Path() / "zero", EINVAL, "it is a device, not a regular file"},
        {dir_.Path(), EISDIR, "it is a folder, not a regular file"},
    };
    for (const Case& bad : cases) {
        std::string contents = "kept";
        const engine::IoResult read = ReadWholeFile(bad.path, contents, 4);
        EXPECT_EQ(read.errorNumber, bad.error) << bad.path;
        EXPECT_EQ(read.message, "cannot read '" + bad.path.string() + "': " + bad.why);
        EXPECT_EQ(contents, "kept");
    }
    std::string contents;
    EXPECT_EQ(ReadWholeFile(dir_.Path() / "missing", contents, 4).errorNumber, ENOENT);
}

}  // namespace
