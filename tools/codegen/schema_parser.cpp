// Reading the schema file: the JSON shape, then every name, type and default it holds.
// The rules that look at the classes together (cycles, inherited names, class ids) are
// in schema_checks.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "codegen/names.h"
#include "codegen/schema.h"
#include "codegen/schema_checks.h"

namespace codegen {

namespace {

using Json = nlohmann::ordered_json;

// The limits are kept in 64 bits so that a JSON number is compared at full width, before it is
// narrowed to the 32-bit type that the generated code holds.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr uint64_t kUIntMax = std::numeric_limits<uint32_t>::max();

// JSON keeps non-negative whole numbers unsigned, and any of them may pass 64 bits signed.
bool FitsInt32(const Json& value) {
    // The unsigned case must come first: 18446744073709551615 read as int64_t would turn into -1
    // and pass the range test below. A number with a fraction or exponent, such as 5.0, is stored
    // as floating point and fails both tests.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(kIntMax);
    return value.is_number_integer() && value.get<int64_t>() >= kIntMin &&
           value.get<int64_t>() <= kIntMax;
}

// Does not return, so callers may use a checked pointer or value straight after the call without
// an else branch. The text before the colon tells the reader which object of the schema is at
// fault.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SchemaError(where + ": " + what);
}

// A repeated key would silently lose one of its values, so it is refused.
Json ParseJson(std::string_view text) {
    // One set of keys for each object still open, innermost last. Keys are compared only within
    // their own object, so {"a":1,"b":{"a":2}} passes while {"a":1,"a":2} does not.
    std::vector<std::set<std::string>> open_objects;
    std::string duplicate;
    const Json::parser_callback_t callback = [&](int /*depth*/, Json::parse_event_t event,
                                                 Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open_objects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            // Leaving an object drops its keys, so the next sibling object starts with an empty
            // set and the enclosing object's keys are on top again.
            open_objects.pop_back();
        } else if (event == Json::parse_event_t::key && duplicate.empty() &&
                   !open_objects.back().insert(parsed.get<std::string>()).second) {
            // Only the first repeat is kept. It is recorded here and thrown after the parse, so
            // text that is also malformed is reported as invalid JSON first.
            duplicate = parsed.get<std::string>();
        }
        // Returning true keeps the parsed element; false would make the parser discard it from the
        // document.
        return true;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), callback);
    } catch (const Json::parse_error& error) {
        throw SchemaError(std::string("not valid JSON: ") + error.what());
    }
    if (!duplicate.empty()) {
        throw SchemaError("the key \"" + duplicate + "\" appears twice in one object");
    }
    return doc;
}

// Refusing unknown keys turns a misspelt optional key into an error instead of a setting that is
// silently ignored. It does not ask for any key to be present; String and Array do that.
void ExpectObject(const Json& value, const std::string& where,
                  std::initializer_list<std::string_view> keys) {
    if (!value.is_object()) Fail(where, "expected an object");
    for (const auto& [key, unused] : value.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            Fail(where, "unknown key \"" + key + "\"");
        }
    }
}

// A missing optional key gives an empty text, so callers can't tell it from a key that is present
// but empty. A value of the wrong type is refused even when the key is optional.
std::string String(const Json& obj, const char* key, const std::string& where, bool required) {
    if (!obj.contains(key)) {
        if (required) Fail(where, std::string("the key \"") + key + "\" is missing");
        return {};
    }
    const Json& value = obj.at(key);
    if (!value.is_string()) Fail(where, std::string("\"") + key + "\" must be a text");
    return value.get<std::string>();
}

// The name of an object of the schema, which its messages go by from then on.
std::string NameOf(const Json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "expected an object");
    return String(json, "name", where, true);
}

// Returns a reference into the given object, not a copy, so the document must outlive it.
// ParseSchema depends on this when it keeps pointers to the field arrays.
const Json& Array(const Json& obj, const char* key, const std::string& where) {
    if (!obj.contains(key)) Fail(where, std::string("the key \"") + key + "\" is missing");
    const Json& value = obj.at(key);
    if (!value.is_array()) Fail(where, std::string("\"") + key + "\" must be an array");
    return value;
}

bool Bool(const Json& obj, const char* key, const std::string& where, bool fallback) {
    if (!obj.contains(key)) return fallback;
    const Json& value = obj.at(key);
    if (!value.is_boolean()) Fail(where, std::string("\"") + key + "\" must be true or false");
    return value.get<bool>();
}

// Names an object by its position for messages written before its name is known: "file units" with
// ".classes" and 2 gives "file units.classes[2]".
std::string Indexed(const std::string& where, const char* key, size_t index) {
    return where + key + "[" + std::to_string(index) + "]";
}

// A doc becomes a // comment: a line break would end it, a backslash at a line's end
// would carry the next line of code into it.
std::string Doc(const Json& obj, const std::string& where) {
    const std::string doc = String(obj, "doc", where, false);
    const bool plain = std::none_of(doc.begin(), doc.end(), [](char c) {
        // The cast matters where char is signed: bytes of UTF-8 text above 0x7f would be negative
        // and count as control characters without it.
        return static_cast<unsigned char>(c) < 0x20 || c == '\x7f' || c == '\\';
    });
    if (!plain) Fail(where, "a doc is plain text on one line, without backslashes");
    return doc;
}

void CheckTypeName(const std::string& name, const std::string& where) {
    if (!IsUsableIdentifier(name)) Fail(where, "\"" + name + "\" is not a usable C++ name");
    for (const std::string_view word : {"string", "uint", "list", "poly"}) {
        if (name == word) Fail(where, "\"" + name + "\" is a type word of the schema");
    }
    if (IsReservedTypeName(name)) {
        Fail(where, "\"" + name + "\" is a name the generated code uses itself");
    }
}

// "game" or a namespace inside it: the generated code names the sync engine's types
// without qualification.
void CheckNamespace(const std::string& ns) {
    const std::string where = "\"namespace\"";
    if (ns != "game" && ns.rfind("game::", 0) != 0) {
        Fail(where, "must be game or a namespace inside it, not \"" + ns + "\"");
    }
    // Walks the parts between the separators. For "game::ui" start goes 0, 6, 10 and the loop
    // ends, as 10 is past the size of 8. The test is <= so that the empty part after a trailing
    // "::" is looked at too.
    for (size_t start = 0; start <= ns.size();) {
        size_t end = ns.find("::", start);
        if (end == std::string::npos) end = ns.size();
        if (!IsUsableIdentifier(ns.substr(start, end - start))) {
            Fail(where, "\"" + ns + "\" is not a C++ namespace name");
        }
        start = end + 2;
    }
}

bool IsPathPart(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        // Spelled-out ranges keep the result independent of the locale. Dots and slashes are not
        // among them, so "." and ".." can't be folder names.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

void CheckIncludePrefix(const std::string& prefix) {
    // Same walk as in CheckNamespace, with a one-character separator. An empty prefix, a leading
    // or trailing slash and a doubled slash each yield an empty part, which IsPathPart refuses.
    for (size_t start = 0; start <= prefix.size();) {
        size_t end = prefix.find('/', start);
        if (end == std::string::npos) end = prefix.size();
        if (!IsPathPart(std::string_view(prefix).substr(start, end - start))) {
            Fail("\"include_prefix\"", "\"" + prefix +
                                           "\" must be folder names of letters, digits and "
                                           "underscores joined by /");
        }
        start = end + 1;
    }
}

EnumDef ReadEnum(const Json& json, const std::string& where) {
    EnumDef def;
    // The name is read before the keys are checked, so that a message about an unknown key can
    // already say which enumeration it is in.
    def.name = NameOf(json, where);
    const std::string named = "enumeration " + def.name;
    ExpectObject(json, named, {"name", "doc", "values"});
    CheckTypeName(def.name, named);
    def.doc = Doc(json, named);
    const Json& values = Array(json, "values", named);
    if (values.empty()) Fail(named, "has no values");
    for (const Json& value : values) {
        // The order of the tests matters: the size is known to be 2 before the elements are
        // indexed, since indexing a const array past its end is undefined.
        if (!value.is_array() || value.size() != 2 || !value[0].is_string() ||
            !value[1].is_number_integer()) {
            Fail(named, "every value must be [\"NAME\", number], not " + value.dump());
        }
        if (!FitsInt32(value[1])) {
            Fail(named, value.dump() + " does not fit in a signed 32-bit integer");
        }
        // The narrowing loses nothing, because FitsInt32 has just accepted the number.
        EnumValue entry{value[0].get<std::string>(), static_cast<int32_t>(value[1].get<int64_t>())};
        if (!IsUsableIdentifier(entry.name)) {
            Fail(named, "\"" + entry.name + "\" is not a usable C++ name");
        }
        // Compares with the values accepted so far, so the later of two clashing entries is the
        // one refused. Both names and numbers must be unique within the enumeration.
        for (const EnumValue& seen : def.values) {
            if (seen.name == entry.name) Fail(named, "the value " + entry.name + " appears twice");
            // A stored number must name one value, or reading it back is ambiguous.
            if (seen.value == entry.value) {
                Fail(named, entry.name + " and " + seen.name + " have the same number " +
                                std::to_string(entry.value));
            }
        }
        def.values.push_back(std::move(entry));
    }
    return def;
}

// A class as declared, with its fields' JSON left for when every name is known.
ClassDef ReadClassHeader(const Json& json, const std::string& where, const std::string& file) {
    ClassDef cls;
    cls.name = NameOf(json, where);
    const std::string named = "class " + cls.name;
    ExpectObject(json, named, {"name", "base", "kind", "registered", "doc", "fields"});
    CheckTypeName(cls.name, named);
    // Only the text is taken here; an empty one stands for no base. Whether the base exists is
    // left to CheckBase, because it may be declared further down.
    cls.base = String(json, "base", named, false);
    const std::string kind = json.contains("kind") ? String(json, "kind", named, true) : "class";
    if (kind != "class" && kind != "value") {
        Fail(named, "\"kind\" must be \"class\" or \"value\", not \"" + kind + "\"");
    }
    cls.value_type = kind == "value";
    if (cls.value_type && !cls.base.empty()) {
        Fail(named, "a value record implements IMetaStruct directly and has no base");
    }
    // Without the key, a class is registered and a value record is not. An explicit true or false
    // overrides this for either kind.
    cls.registered = Bool(json, "registered", named, !cls.value_type);
    cls.doc = Doc(json, named);
    // The result is dropped on purpose: the call makes sure that "fields" exists and is an array,
    // which ReadFile and ParseSchema then take for granted.
    Array(json, "fields", named);
    cls.file = file;
    return cls;
}

// Strips one wrapper<...> and narrows the view to what is inside, leaving it as it was when the
// form does not match. For "list<int>" the size is 9 and the wrapper 4, so the result is the 3
// characters from position 5, "int". "list<>" matches as well and leaves an empty name for the
// caller to deal with.
bool Unwrap(std::string_view& text, std::string_view wrapper) {
    if (text.size() < wrapper.size() + 2 || text.substr(0, wrapper.size()) != wrapper ||
        text[wrapper.size()] != '<' || text.back() != '>') {
        return false;
    }
    text = text.substr(wrapper.size() + 1, text.size() - wrapper.size() - 2);
    return true;
}

// Peels list<> first and poly<> second, so "list<poly<Unit>>" is a list of polymorphic Unit while
// "poly<list<Unit>>" fails the class lookup. The lookups need every class and enumeration name to
// be in the schema already; the fields of those classes may still be unread.
FieldType ParseType(const std::string& text, const Schema& schema, const std::string& where) {
    static const std::pair<std::string_view, ValueKind> kScalars[] = {
        {"string", ValueKind::String}, {"int", ValueKind::Int},     {"uint", ValueKind::UInt},
        {"bool", ValueKind::Bool},     {"float", ValueKind::Float},
    };
    FieldType type;
    std::string_view name = text;
    type.list = Unwrap(name, "list");
    if (type.list && name.substr(0, 5) == "list<") Fail(where, "lists of lists are not supported");
    const bool polymorphic = Unwrap(name, "poly");
    type.name = std::string(name);
    if (polymorphic) {
        const ClassDef* cls = schema.FindClass(name);
        if (!cls) Fail(where, "poly<> needs a class of the schema, not \"" + type.name + "\"");
        // Reading makes the object through createById, so the class must be there.
        if (!cls->registered) {
            Fail(where, "poly<" + type.name + "> needs " + type.name +
                            " to be made by createById (\"registered\": true)");
        }
        type.kind = ValueKind::Polymorphic;
        return type;
    }
    for (const auto& [scalar, kind] : kScalars) {
        if (name != scalar) continue;
        // The sync engine has no list of booleans.
        if (type.list && kind == ValueKind::Bool) Fail(where, "lists of bool are not supported");
        type.kind = kind;
        // A scalar is described by its kind alone. The name stays set for enumerations, structs
        // and polymorphic fields, where it says which type of the schema is meant.
        type.name.clear();
        return type;
    }
    // The order of the two lookups does not matter, as CheckUniqueNames has already refused a name
    // shared by an enumeration and a class.
    if (schema.FindEnum(name)) {
        type.kind = ValueKind::Enum;
    } else if (schema.FindClass(name)) {
        type.kind = ValueKind::Struct;
    } else {
        Fail(where, "unknown type \"" + text +
                        "\" (a type is string, int, uint, bool, float, an enumeration or a class "
                        "of the schema, poly<Class>, or list<> of one of them)");
    }
    return type;
}

void CheckDefault(const FieldDef& field, const Schema& schema, const std::string& where) {
    const Json& value = field.default_value;
    // Null stands for a field without a default. ReadField refuses a null written in the schema,
    // so the two can't be confused.
    if (value.is_null()) return;
    const FieldType& type = field.type;
    if (type.list || type.kind == ValueKind::Struct || type.kind == ValueKind::Polymorphic) {
        Fail(where, "only scalar and enumeration fields take a default");
    }
    switch (type.kind) {
        case ValueKind::String:
            if (!value.is_string()) Fail(where, "the default of a string must be a text");
            return;
        case ValueKind::Bool:
            if (!value.is_boolean()) Fail(where, "the default of a bool must be true or false");
            return;
        case ValueKind::Int:
            if (!FitsInt32(value)) {
                Fail(where, "the default of an int must be a whole number that fits in 32 bits");
            }
            return;
        case ValueKind::UInt:
            // A negative number is stored as signed and fails the first test, so get<uint64_t> is
            // never asked to convert one.
            if (!value.is_number_unsigned() || value.get<uint64_t>() > kUIntMax) {
                Fail(where, "the default of a uint must be a whole number from 0 to 4294967295");
            }
            return;
        case ValueKind::Float:
            // Checked on the double: converting one beyond the float range is undefined.
            if (!value.is_number() ||
                !(std::fabs(value.get<double>()) <= double{std::numeric_limits<float>::max()})) {
                Fail(where, "the default of a float must be a number within the float range");
            }
            return;
        case ValueKind::Enum: {
            // The lookup can't fail: ParseType sets this kind only after finding the enumeration
            // under the same name.
            const EnumDef& def = *schema.FindEnum(type.name);
            const bool known = value.is_string() &&
                               std::any_of(def.values.begin(), def.values.end(),
                                           [&](const EnumValue& v) { return v.name == value; });
            if (!known) {
                Fail(where, "the default " + value.dump() + " is not a value of " + def.name);
            }
            return;
        }
        // Both kinds were refused before the switch; they are listed to keep the switch covering
        // them.
        case ValueKind::Struct:
        case ValueKind::Polymorphic: return;
    }
}

// Reads one field against the fields of cls accepted so far, so the caller must append each result
// before reading the next one. Otherwise a repeated name would go unnoticed.
FieldDef ReadField(const Json& json, const Schema& schema, const ClassDef& cls, size_t index) {
    FieldDef field;
    field.name = NameOf(json, Indexed("class " + cls.name, ".fields", index));
    const std::string named = cls.name + "." + field.name;
    ExpectObject(json, named, {"name", "type", "default", "doc"});
    if (!IsUsableIdentifier(field.name)) Fail(named, "not a usable C++ name");
    if (IsReservedMemberName(field.name)) {
        Fail(named, "the name is used by the generated code itself");
    }
    // In C++ a member named like a type hides that type inside the class, so another field there
    // could no longer use the plain type name.
    if (schema.FindClass(field.name) || schema.FindEnum(field.name)) {
        Fail(named, "the name is also a class or enumeration of the schema");
    }
    for (const FieldDef& seen : cls.fields) {
        if (seen.name == field.name) Fail(named, "the field appears twice");
    }
    // The type has to be settled before the default, because CheckDefault chooses its rule by the
    // field's kind.
    field.type = ParseType(String(json, "type", named, true), schema, named);
    if (json.contains("default")) {
        field.default_value = json.at("default");
        if (field.default_value.is_null()) Fail(named, "the default must not be null");
    }
    CheckDefault(field, schema, named);
    field.doc = Doc(json, named);
    return field;
}

// Looks at the direct base only and does not follow the chain. A class that names itself as base
// passes here and is left to CheckClassGraph.
void CheckBase(const ClassDef& cls, const Schema& schema) {
    if (cls.base.empty()) return;
    const ClassDef* base = schema.FindClass(cls.base);
    if (!base) {
        Fail("class " + cls.name, "the base \"" + cls.base + "\" is not a class of the schema");
    }
    if (base->value_type) {
        Fail("class " + cls.name,
             "the base " + base->name + " is a value record, which has no subclasses");
    }
}

// Enumerations and classes share one set because fields refer to both by bare name. Files do not
// separate names: two files can't each declare a class called Unit.
void CheckUniqueNames(const Schema& schema) {
    std::set<std::string> types;
    for (const EnumDef& def : schema.enums) {
        if (!types.insert(def.name).second) Fail("enumeration " + def.name, "declared twice");
    }
    for (const ClassDef& cls : schema.classes) {
        if (!types.insert(cls.name).second) {
            Fail("class " + cls.name, "the name is already a class or enumeration of the schema");
        }
    }
}

// Reads a file's classes without their fields. Each class is appended to schema.classes and its
// field array to fields_json in the same step, so equal indexes in the two belong together across
// all files. The stored pointers refer into json's document, which must stay alive and unchanged
// until the fields are read.
FileDef ReadFile(const Json& json, const std::string& where, Schema& schema,
                 std::vector<const Json*>& fields_json) {
    FileDef file;
    file.name = NameOf(json, where);
    const std::string named = "file " + file.name;
    ExpectObject(json, named, {"name", "doc", "classes"});
    const bool lower = !file.name.empty() && file.name[0] >= 'a' && file.name[0] <= 'z' &&
                       std::all_of(file.name.begin(), file.name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                       });
    if (!lower) Fail(named, "a file name is lower-case letters, digits and underscores");
    // These names are refused so that a declared file can't collide with one the generator
    // produces by itself.
    if (file.name == "enums" || file.name == "type_info" || file.name == "autogen_bundle") {
        Fail(named, "the name belongs to a file the generator writes itself");
    }
    // The file being read is not in schema.files yet, since ParseSchema appends it after this
    // function returns, so it is compared with earlier files only.
    for (const FileDef& seen : schema.files) {
        if (seen.name == file.name) Fail(named, "declared twice");
    }
    file.doc = Doc(json, named);
    const Json& classes = Array(json, "classes", named);
    for (size_t i = 0; i < classes.size(); ++i) {
        ClassDef cls = ReadClassHeader(classes[i], Indexed(named, ".classes", i), file.name);
        // The name is copied before cls is moved into the schema two lines below; after the move
        // it could no longer be relied on.
        file.classes.push_back(cls.name);
        fields_json.push_back(&classes[i].at("fields"));
        schema.classes.push_back(std::move(cls));
    }
    return file;
}

}  // namespace

// Returns a complete schema or throws; no partly filled one reaches the caller. The steps depend
// on their order: names are collected, checked for clashes, then used to resolve bases and field
// types, and the graph and id rules run last on the finished classes.
Schema ParseSchema(std::string_view text, const std::string& source_name) {
    try {
        const Json doc = ParseJson(text);
        ExpectObject(doc, "the schema", {"namespace", "include_prefix", "enums", "files"});
        Schema schema;
        schema.source_name = source_name;
        schema.ns = String(doc, "namespace", "the schema", true);
        CheckNamespace(schema.ns);
        schema.include_prefix = String(doc, "include_prefix", "the schema", true);
        CheckIncludePrefix(schema.include_prefix);
        if (doc.contains("enums")) {
            const Json& enums = Array(doc, "enums", "the schema");
            for (size_t i = 0; i < enums.size(); ++i) {
                schema.enums.push_back(ReadEnum(enums[i], Indexed("", "enums", i)));
            }
        }
        // Every name first, so that fields may use classes declared after them.
        std::vector<const Json*> fields_json;
        const Json& files = Array(doc, "files", "the schema");
        for (size_t i = 0; i < files.size(); ++i) {
            schema.files.push_back(
                ReadFile(files[i], Indexed("", "files", i), schema, fields_json));
        }
        // An empty "files" array, or files whose class lists are all empty, get this far and are
        // refused here.
        if (schema.classes.empty()) throw SchemaError("the schema declares no class");
        CheckUniqueNames(schema);
        // No class is added during this loop, so the reference that ReadField gets to the current
        // class stays valid, and index i keeps matching fields_json.
        for (size_t i = 0; i < schema.classes.size(); ++i) {
            CheckBase(schema.classes[i], schema);
            const Json& fields = *fields_json[i];
            for (size_t f = 0; f < fields.size(); ++f) {
                FieldDef field = ReadField(fields[f], schema, schema.classes[i], f);
                schema.classes[i].fields.push_back(std::move(field));
            }
        }
        CheckClassGraph(schema);
        AssignClassIds(schema);
        return schema;
    } catch (const SchemaError& error) {
        // Puts the source name in front of a message from any step above, giving for example
        // "units.json: class Unit: declared twice" in shape: source, place, reason.
        throw SchemaError(source_name + ": " + error.what());
    }
}

}  // namespace codegen
