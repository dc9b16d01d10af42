// The generator's refusals of bad schemas, and how it puts files into their folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "codegen/cpp_text.h"
#include "codegen/emitters.h"
#include "codegen/output.h"
#include "codegen/schema.h"
#include "support/temp_dir.h"

namespace codegen {
namespace {

using Json = nlohmann::ordered_json;
using engine_test::ReadText;
using engine_test::TempDir;
using engine_test::WriteText;

// Parses schemas and checks why bad ones are refused, then writes the generated files to a folder
// and checks which are written, kept or removed. Most refusals start from the valid schema built
// here, to which a case makes a small change before ExpectRefused parses its text. The changes
// rely on its contents: Box derives from Thing, Hidden is not registered, Point is a value record,
// and Other sits in a second file that uses the first. A fresh copy is made per call, so changes
// don't add up. The output tests generate their files from the unchanged schema.
Json BaseSchema() {
    return Json::parse(R"({
      "namespace": "game::t", "include_prefix": "t",
      "enums": [{"name": "Color", "values": [["RED", 0], ["BLUE", 1]]}],
      "files": [
        {"name": "things", "classes": [
          {"name": "Thing", "fields": [{"name": "size", "type": "uint"}]},
          {"name": "Box", "base": "Thing", "fields": [{"name": "color", "type": "Color"}]},
          {"name": "Hidden", "registered": false, "fields": []},
          {"name": "Point", "kind": "value", "fields": [{"name": "x", "type": "int"}]}]},
        {"name": "others", "classes": [
          {"name": "Other", "fields": [{"name": "thing", "type": "Thing"}]}]}]})");
}

// Returns a reference into the schema so that a case can edit the class in place. It stays valid
// only until that file's list of classes grows. A wrong name throws, so a case can't silently
// change nothing.
Json& ClassOf(Json& schema, const std::string& name) {
    for (Json& file : schema["files"]) {
        for (Json& cls : file["classes"]) {
            if (cls["name"] == name) return cls;
        }
    }
    throw std::invalid_argument("no class " + name);
}

// The callers' nested braces become a JSON object, because the library reads a list of pairs that
// each start with a text as keys and values.
void AddField(Json& schema, const std::string& cls, Json field) {
    ClassOf(schema, cls)["fields"].push_back(std::move(field));
}

// The schema text must be refused with a message that names the file and holds expected.
void ExpectRefused(const std::string& text, const std::string& expected) {
    try {
        ParseSchema(text, "t.json");
        ADD_FAILURE() << "accepted";
    } catch (const SchemaError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the file's name.
        EXPECT_EQ(message.rfind("t.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(expected), std::string::npos) << message;
    }
}

TEST(CodegenSchemaTest, TheBaseSchemaIsAccepted) {
    const Schema schema = ParseSchema(BaseSchema().dump(), "t.json");
    // If this test fails, look here before the refusals below: they assume that the base schema
    // has no fault of its own. The five classes are four in "things" and one in "others".
    ASSERT_EQ(schema.classes.size(), 5u);
    EXPECT_EQ(schema.FindClass("Box")->class_id, ClassIdOf("Box"));
    // Box declares only color; the second field is size, inherited from Thing.
    EXPECT_EQ(schema.AllFields(*schema.FindClass("Box")).size(), 2u);
    // Point doesn't say "registered": being a value record is enough to leave it out.
    EXPECT_FALSE(schema.FindClass("Point")->registered);
}

TEST(CodegenSchemaTest, BadSchemasAreRefusedWithTheReason) {
    // Each change breaks one rule, and the expected text is a part of the message that tells this
    // refusal from the others.
    const struct {
        const char* name;
        std::function<void(Json&)> change;
        std::string expected;
    } cases[] = {
        {"unknown key", [](Json& s) { ClassOf(s, "Thing")["fields"][0]["defualt"] = 1; },
         "Thing.size: unknown key \"defualt\""},
        {"unknown type",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "n"}, {"type", "lst<uint>"}});
         },
         "Thing.n: unknown type \"lst<uint>\""},
        {"list of lists",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "n"}, {"type", "list<list<int>>"}});
         },
         "lists of lists"},
        {"list of bool",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "n"}, {"type", "list<bool>"}});
         },
         "lists of bool"},
        {"polymorphic field of a class createById does not make",
         [](Json& s) {
             // Hidden has "registered": false, so createById can't make one when a body is read.
             AddField(s, "Thing", {{"name", "n"}, {"type", "poly<Hidden>"}});
         },
         "Thing.n: poly<Hidden> needs Hidden to be made by createById"},
        {"uint default below 0",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "n"}, {"type", "uint"}, {"default", -1}});
         },
         "the default of a uint"},
        {"int default past 32 bits",
         [](Json& s) {
             // 2147483648 is 2^31, one more than the largest 32-bit signed number.
             AddField(s, "Thing", {{"name", "n"}, {"type", "int"}, {"default", 2147483648}});
         },
         "the default of an int"},
        {"float default past the float range",
         [](Json& s) {
             // 1e40 is an ordinary double, so the JSON itself is fine; a float ends near 3.4e38.
             AddField(s, "Thing", {{"name", "n"}, {"type", "float"}, {"default", 1e40}});
         },
         "the default of a float must be a number within the float range"},
        {"default of a list",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "n"}, {"type", "list<int>"}, {"default", 1}});
         },
         "only scalar and enumeration fields take a default"},
        {"enumeration default that is no value",
         [](Json& s) {
             // Color has only RED and BLUE.
             AddField(s, "Thing", {{"name", "n"}, {"type", "Color"}, {"default", "PINK"}});
         },
         "the default \"PINK\" is not a value of Color"},
        {"keyword as field name",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "class"}, {"type", "int"}});
         },
         "Thing.class: not a usable C++ name"},
        {"generated member as field name",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "reset"}, {"type", "int"}});
         },
         "Thing.reset: the name is used by the generated code itself"},
        {"syncFields' parameter as field name",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "ctx"}, {"type", "int"}});
         },
         "Thing.ctx: the name is used by the generated code itself"},
        {"field twice",
         [](Json& s) {
             AddField(s, "Thing", {{"name", "size"}, {"type", "int"}});
         },
         "Thing.size: the field appears twice"},
        {"inherited field again",
         [](Json& s) {
             // Box has no size of its own, so this clash is found only by looking at the fields of
             // the base.
             AddField(s, "Box", {{"name", "size"}, {"type", "int"}});
         },
         "Box.size: the base Thing already has a field of that name"},
        {"value record with a base", [](Json& s) { ClassOf(s, "Point")["base"] = "Thing"; },
         "a value record implements IMetaStruct directly and has no base"},
        {"base that is a value record", [](Json& s) { ClassOf(s, "Box")["base"] = "Point"; },
         "the base Point is a value record"},
        {"unknown base", [](Json& s) { ClassOf(s, "Box")["base"] = "Crate"; },
         "class Box: the base \"Crate\" is not a class of the schema"},
        {"classes that nest each other",
         [](Json& s) {
             // Box already needs Thing as its base. A list of Box inside Thing closes the circle,
             // so a list counts as needing the full class, not just its name.
             AddField(s, "Thing", {{"name", "box"}, {"type", "list<Box>"}});
         },
         "classes that need each other to be defined first: Thing -> Box -> Thing"},
        {"files that include each other",
         [](Json& s) {
             // Other normally holds a Thing. Left that way, the field added next would make the
             // classes Thing and Other nest each other, which is a different refusal. With Point
             // instead, no class needs itself, yet the file "others" still needs "things" and
             // "things" now needs "others".
             ClassOf(s, "Other")["fields"][0]["type"] = "Point";
             AddField(s, "Thing", {{"name", "other"}, {"type", "Other"}});
         },
         "files that would include each other: things -> others -> things"},
        {"enumeration numbers twice",
         [](Json& s) {
             // BLUE already has the number 1 in the base schema.
             s["enums"][0]["values"].push_back(Json::array({"GREEN", 1}));
         },
         "GREEN and BLUE have the same number 1"},
        {"class name twice", [](Json& s) { ClassOf(s, "Other")["name"] = "Thing"; },
         "class Thing: the name is already a class or enumeration of the schema"},
        {"class named like an enumeration", [](Json& s) { ClassOf(s, "Hidden")["name"] = "Color"; },
         "class Color: the name is already a class or enumeration"},
        {"class named like the registry",
         [](Json& s) { ClassOf(s, "Hidden")["name"] = "AutogenBundle"; },
         "class AutogenBundle: \"AutogenBundle\" is a name the generated code uses itself"},
        {"class named like a schema type", [](Json& s) { ClassOf(s, "Hidden")["name"] = "string"; },
         "class string: \"string\" is a type word of the schema"},
        {"doc on two lines", [](Json& s) { ClassOf(s, "Thing")["doc"] = "one\nint broken;"; },
         "class Thing: a doc is plain text on one line"},
        {"doc ending in a backslash",
         [](Json& s) { ClassOf(s, "Thing")["fields"][0]["doc"] = "C:\\"; },
         "Thing.size: a doc is plain text on one line, without backslashes"},
        {"namespace outside game", [](Json& s) { s["namespace"] = "tools"; },
         "\"namespace\": must be game or a namespace inside it"},
        {"include prefix leaving the tree", [](Json& s) { s["include_prefix"] = "../t"; },
         "\"include_prefix\": \"../t\" must be folder names"},
        {"file named like a generator file", [](Json& s) { s["files"][1]["name"] = "enums"; },
         "file enums: the name belongs to a file the generator writes itself"},
        {"kind that does not exist", [](Json& s) { ClassOf(s, "Point")["kind"] = "struct"; },
         "\"kind\" must be \"class\" or \"value\""},
        {"two classes with one class id",
         [](Json& s) {
             // This name and the one below were picked because ClassIdOf gives 228173100 for both.
             // Renaming either one, or changing how ids are computed, means finding a new pair.
             s["files"][1]["classes"].push_back(
                 {{"name", "Clash3985819"}, {"fields", Json::array()}});
             s["files"][1]["classes"].push_back(
                 {{"name", "Clash4420602"}, {"fields", Json::array()}});
         },
         "classes Clash3985819 and Clash4420602 have the same class id 228173100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json schema = BaseSchema();
        c.change(schema);
        // The schema goes back to text, so the case passes through the same parsing as a schema
        // read from a file.
        ExpectRefused(schema.dump(), c.expected);
    }
}

TEST(CodegenSchemaTest, BadJsonTextIsRefused) {
    // These cases are written as text because a Json object can't hold them: one is cut off, and
    // one has the same key twice, where the object would keep a single value. The last is well
    // formed but has no classes.
    const struct {
        const char* text;
        std::string expected;
    } cases[] = {
        {"{\"namespace\": ", "t.json: not valid JSON"},
        {R"({"namespace": "game", "namespace": "game", "include_prefix": "t", "files": []})",
         "t.json: the key \"namespace\" appears twice in one object"},
        {R"({"namespace": "game", "include_prefix": "t", "files": []})",
         "t.json: the schema declares no class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseSchema(c.text, "t.json");
            ADD_FAILURE() << "accepted";
        } catch (const SchemaError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
}

// Maps file names to their contents, in name order.
std::map<std::string, std::string> BaseFiles() {
    return GenerateFiles(ParseSchema(BaseSchema().dump(), "t.json"));
}

TEST(CodegenOutputTest, WritesOnlyWhatChangedAndRemovesWhatItNoLongerMakes) {
    const TempDir dir;
    const std::map<std::string, std::string> files = BaseFiles();
    // This folder doesn't exist yet, so the first run has to create it.
    const std::filesystem::path out = dir.Path() / "t";
    WriteSummary first = WriteGeneratedFiles(files, out);
    EXPECT_EQ(first.written, static_cast<int>(files.size()));
    for (const auto& [name, content] : files) EXPECT_EQ(ReadText(out / name), content) << name;

    // The banner marks a file as generated. With it, a file that the schema no longer produces may
    // be deleted; notes.txt below has no banner and must survive.
    WriteText(out / "gone.h", Banner(ParseSchema(BaseSchema().dump(), "t.json")) + "old\n");
    WriteText(out / "notes.txt", "mine\n");
    // The edit goes at the end, so the banner at the top stays and the file still counts as
    // generated. The next run may overwrite it.
    WriteText(out / "things.h", ReadText(out / "things.h") + "// edited\n");
    const WriteSummary second = WriteGeneratedFiles(files, out);
    // The edited things.h is the one file written, gone.h the one removed, and the remaining
    // generated files already match and are left alone.
    EXPECT_EQ(second.written, 1);
    EXPECT_EQ(second.unchanged, static_cast<int>(files.size()) - 1);
    EXPECT_EQ(second.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(out / "gone.h"));
    EXPECT_EQ(ReadText(out / "notes.txt"), "mine\n");
    EXPECT_EQ(ReadText(out / "things.h"), files.at("things.h"));
}

TEST(CodegenOutputTest, AHandWrittenFileInTheWayStopsTheRunBeforeAnyWrite) {
    const TempDir dir;
    // The generator makes a file of this name too, but this one has no banner, so it must not be
    // overwritten.
    WriteText(dir.Path() / "things.cpp", "// written by hand\n");
    EXPECT_THROW(WriteGeneratedFiles(BaseFiles(), dir.Path()), OutputError);
    EXPECT_EQ(ReadText(dir.Path() / "things.cpp"), "// written by hand\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "things.h"));
    // In name order autogen_bundle.cpp comes before things.cpp. A run that checked files one by
    // one while writing would have left it behind, so its absence shows that the check comes
    // before the first write.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "autogen_bundle.cpp"));
}

}  // namespace
}  // namespace codegen
