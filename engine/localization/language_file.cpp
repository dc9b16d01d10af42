/*
 * Parses a language file's text as JSON and checks its structure while copying it into a
 * LanguageFile. The inner readers throw a Fault with the place and the reason, and
 * ParseLanguageFile adds the label and turns it into a ResourceError. The first fault ends the
 * read, so no partly filled result is returned.
 */
#include "engine/localization/language_file.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resource_error.h"
#include "engine/templates/json_text.h"

namespace engine {
namespace {

// Stays inside this file. It does not derive from std::exception, so a new caller of the readers
// has to catch it by its own type.
struct Fault {
    std::string pointer;
    std::string what;
};

LanguageFile::Table ReadTable(const nlohmann::json& node, const std::string& pointer) {
    if (!node.is_object()) throw Fault{pointer, "expected an object, got " + DescribeJsonType(node)};
    LanguageFile::Table table;
    for (const auto& [term, text] : node.items()) {
        if (!text.is_string()) {
            throw Fault{JsonPointerChild(pointer, term), "expected a string, got " + DescribeJsonType(text)};
        }
        auto value = text.get<std::string>();
        // Leaving an empty text out makes its lookup fail like that of an absent term, so
        // GetTranslation falls back to the term.
        if (!value.empty()) table.emplace(term, std::move(value));
    }
    return table;
}

LanguageFile Read(const nlohmann::json& root) {
    if (!root.is_object()) throw Fault{"", "expected an object, got " + DescribeJsonType(root)};
    LanguageFile file;
    for (const auto& [key, value] : root.items()) {
        const std::string pointer = JsonPointerChild("", key);
        if (key == "name") {
            if (!value.is_string()) throw Fault{pointer, "expected a string, got " + DescribeJsonType(value)};
            file.name = value.get<std::string>();
            if (file.name.empty()) throw Fault{pointer, "the language's name is empty"};
        } else if (key == "terms") {
            file.terms = ReadTable(value, pointer);
        } else if (key == "sprites") {
            file.sprites = ReadTable(value, pointer);
        } else {
            throw Fault{pointer, "unknown key \"" + key + "\" in a language file"};
        }
    }
    // Reached with an empty name only when the key is absent, as an empty value was refused above.
    if (file.name.empty()) throw Fault{"", "a language file needs a \"name\""};
    return file;
}

}  // namespace

LanguageFile ParseLanguageFile(std::string_view label, std::string_view json) {
    const std::string where(label);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw ResourceError(where + ": not JSON: " + error.what());
    }
    try {
        return Read(root);
    } catch (const Fault& fault) {
        // An empty pointer stands for the root and is shown as "/", as in "Localization/English:
        // /: a language file needs a "name"".
        throw ResourceError(where + ": " + (fault.pointer.empty() ? "/" : fault.pointer) + ": " + fault.what);
    }
}

}  // namespace engine
