#pragma once
// One language file of the localization folder, a JSON object:
//
//   {"name": "English",
//    "terms": {"English": "English", "German": "German", "Today": "Today"},
//    "sprites": {"FlagSprite": "UI/Flags/English"}}
//
// "name" names the language (and is the term its name is translated by); "terms" holds
// the translated texts and "sprites" the sprite resource paths, both by term. An empty
// text counts as not translated.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct LanguageFile {
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string name;
    Table terms;
    Table sprites;
};

// Reads the file's text; a fault is a ResourceError naming label and the JSON pointer of
// the value: "Localization/English: /terms/Today: expected a string, got a number".
LanguageFile ParseLanguageFile(std::string_view label, std::string_view json);

}  // namespace engine
