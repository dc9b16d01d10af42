// triform-bundle's command line: what it prints and the exit code it ends with.

#include "bundle/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bundle/bundle_layout.h"
#include "bundle/bundle_sources.h"
#include "config/conf_entry.h"
#include "support/temp_dir.h"

namespace {

using game::ConfEntry;
using engine_test::TempDir;
using engine_test::WriteText;

// Runs the bundle tool's entry function inside the test process and checks its exit code and what
// it writes to its two streams. RunTool builds the command line and returns a ToolRun, so a test
// can look at the code and both texts after the streams are gone. The dump tests work on bundles
// in a temporary folder: one packed by the tool itself, others written as raw bytes or built
// around a body damaged on purpose. In the failing dumps the output text has to stay empty while
// the error text names the cause.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
    // Argument 0 of a command line is the program's name, so it goes in front. This has to happen
    // before the pointers below are taken, because growing the vector can move the strings they
    // point into.
    args.insert(args.begin(), "triform-bundle");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        game::bundle::RunBundleTool(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(BundleTool, PacksAndDumps) {
    TempDir dir;
    const std::string bundle = (dir.Path() / "packed_bundle.bytes").string();
    const ToolRun pack = RunTool({"pack", TRIFORM_CONFIG_SOURCES, "-o", bundle, "--lz4-above", "256"});
    ASSERT_EQ(pack.code, 0) << pack.err;
    EXPECT_NE(pack.out.find(bundle + ": "), std::string::npos);

    const ToolRun dump = RunTool({"dump", bundle});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    const auto document = nlohmann::json::parse(dump.out);
    EXPECT_EQ(document["format"], 1);
    EXPECT_FALSE(document["entries"].empty());
}

TEST(BundleTool, ABundleThatDoesNotLoadGivesTheLoadersMessageAndExitCode1) {
    TempDir dir;
    const std::string bundle = (dir.Path() / "bad.bytes").string();
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The second text is built with its length, 9, because a plain literal would end at the first
    // zero byte and leave one byte, even shorter than the two that already fail as a header read
    // error.
    for (const Case& bad : {Case{"ab", "Header read error: "},
                            Case{std::string("\x02\0\0\0\0\0\0\0\0", 9), "Unknown format"}}) {
        SCOPED_TRACE(bad.message);
        WriteText(bundle, bad.bytes);
        const ToolRun dump = RunTool({"dump", bundle});
        EXPECT_EQ(dump.code, 1);
        EXPECT_EQ(dump.out, "");
        EXPECT_NE(dump.err.find(bad.message), std::string::npos) << dump.err;
    }
}

// The same bad body stored in each of the forms the loader reads: in the bundle, plainly
// or LZ4-compressed, and in a file the bundle references.
TEST(BundleTool, ABadEntryIsNamedWithItsIdClassAndFieldWhereverItsBodyIsStored) {
    TempDir dir;
    const std::string source = (dir.Path() / "opponents.json").string();
    WriteText(source, R"({"entries": [{"class": "ConfOpponents", "strid": "@opponents", "config": )"
                      R"({"max_speed": [13], "nicknames": ["Tom", "QZQZ"]}}]})");
    const game::bundle::BundleSources sources = game::bundle::ReadSources(source);
    ASSERT_EQ(sources.entries.size(), 1u);
    const std::string body(sources.entries[0].body.begin(), sources.entries[0].body.end());
    const size_t marker = body.find("QZQZ");
    ASSERT_NE(marker, std::string::npos);
    const std::string bundle = (dir.Path() / "bundle.bytes").string();
    const std::string referenced = "parts/opponents.msgpack";
    std::filesystem::create_directories(dir.Path() / "parts");

    struct Bad {
        std::string replacement;  // for the text's five bytes: its type byte and "QZQZ"
        std::string what;
        std::string where;
    };
    // In MessagePack 0xa4 opens a text of four bytes, and the bytes 0xff and 0xfe never occur in
    // UTF-8. 0xce opens a 32-bit unsigned number, here 7. Both replacements are five bytes long,
    // so whatever follows in the body still starts where it did.
    const Bad bad_bodies[] = {
        {std::string("\xa4\xff\xfe\xff\xfe", 5), ", ConfOpponents): /entries/0/config/nicknames/1: ",
         "the text is not valid UTF-8"},
        {std::string("\xce\0\0\0\x07", 5),  // a number where a text belongs
         ", ConfOpponents): Bad config read ", " at /nicknames/1: "}};
    for (const uint32_t format : {ConfEntry::FMT_BIN, ConfEntry::FMT_LZ4, ConfEntry::FMT_FILE_REF}) {
        for (const Bad& bad : bad_bodies) {
            SCOPED_TRACE("format " + std::to_string(format) + ": " + bad.what);
            std::string broken = body;
            broken.replace(marker - 1, 5, bad.replacement);
            game::bundle::BundleSources stored = sources;
            stored.entries[0].format = format;
            stored.entries[0].body.assign(broken.begin(), broken.end());
            // For a referenced file the entry's body is the path, relative to the bundle's folder,
            // and the damaged bytes go into the file itself.
            if (format == ConfEntry::FMT_FILE_REF) {
                WriteText(dir.Path() / referenced, broken);
                stored.entries[0].body.assign(referenced.begin(), referenced.end());
            }
            // In the LZ4 round the entry still holds the plain body at this point; BundleBytes
            // does the compressing.
            WriteText(bundle, game::bundle::BundleBytes(stored, std::nullopt));
            const ToolRun dump = RunTool({"dump", bundle});
            EXPECT_EQ(dump.code, 1);
            EXPECT_EQ(dump.out, "");
            EXPECT_NE(dump.err.find("entry 0 (id " + std::to_string(sources.entries[0].id)), std::string::npos)
                << dump.err;
            EXPECT_NE(dump.err.find(bad.what), std::string::npos) << dump.err;
            EXPECT_NE(dump.err.find(bad.where), std::string::npos) << dump.err;
        }
    }
}

TEST(BundleTool, ABadCommandLineExits2AndHelpExits0) {
    // Even with no arguments RunTool passes the tool's name, so the argument count is 1 here, not
    // 0.
    EXPECT_EQ(RunTool({}).code, 2);
    EXPECT_EQ(RunTool({"pack", "somewhere"}).code, 2);  // no -o
    EXPECT_EQ(RunTool({"pack", "src", "-o", "out", "--lz4-above", "-3"}).code, 2);
    EXPECT_EQ(RunTool({"unpack"}).code, 2);
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("pack"), std::string::npos);
}

}  // namespace
