// triform-bundle's command line: what it prints and the exit code it ends with.

#include "bundle/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using engine_test::ReadText;
using engine_test::TempDir;
using engine_test::WriteText;

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun RunTool(std::vector<std::string> args) {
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

TEST(BundleTool, ABadEntryIsNamedWithItsIdClassAndField) {
    TempDir dir;
    const std::string source = (dir.Path() / "opponents.json").string();
    WriteText(source, R"({"entries": [{"class": "ConfOpponents", "strid": "@opponents", "config": )"
                      R"({"max_speed": [13], "nicknames": ["Tom", "QZQZ"]}}]})");
    const std::string bundle = (dir.Path() / "bundle.bytes").string();
    ASSERT_EQ(RunTool({"pack", source, "-o", bundle}).code, 0);
    std::string bytes = ReadText(bundle);
    const size_t marker = bytes.find("QZQZ");
    ASSERT_NE(marker, std::string::npos);
    struct Case {
        std::string replacement;  // for the text's five bytes: its type byte and "QZQZ"
        std::string message;
    };
    for (const Case& bad : {Case{std::string("\xa4\xff\xfe\xff\xfe", 5),
                                 ", ConfOpponents): /entries/0/config/nicknames/1: the text is not valid UTF-8"},
                            Case{std::string("\xce\0\0\0\x07", 5),  // a number where a text belongs
                                 ", ConfOpponents): Bad config read"}}) {
        std::string broken = bytes;
        broken.replace(marker - 1, 5, bad.replacement);
        WriteText(bundle, broken);
        const ToolRun dump = RunTool({"dump", bundle});
        EXPECT_EQ(dump.code, 1);
        EXPECT_NE(dump.err.find("entry 0 (id "), std::string::npos) << dump.err;
        EXPECT_NE(dump.err.find(bad.message), std::string::npos) << dump.err;
    }
    EXPECT_NE(RunTool({"dump", bundle}).err.find(" at /nicknames/1: "), std::string::npos) << "the field is named";
}

TEST(BundleTool, ABadCommandLineExits2AndHelpExits0) {
    EXPECT_EQ(RunTool({}).code, 2);
    EXPECT_EQ(RunTool({"pack", "somewhere"}).code, 2);  // no -o
    EXPECT_EQ(RunTool({"pack", "src", "-o", "out", "--lz4-above", "-3"}).code, 2);
    EXPECT_EQ(RunTool({"unpack"}).code, 2);
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("pack"), std::string::npos);
}

}  // namespace
