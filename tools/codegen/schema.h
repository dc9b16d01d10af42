#pragma once
// The schema the generator works from: every enumeration and generated structure, with
// its fields in sync order. ParseSchema checks all of it before anything is generated,
// so a bad schema stops the run with one clear message and nothing written.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace codegen {

class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kind of one value: a field's own, or of each element of a list field.
enum class ValueKind { String, Int, UInt, Bool, Float, Enum, Struct, Polymorphic };

struct FieldType {
    ValueKind kind = ValueKind::Int;
    bool list = false;
    std::string name;  // the enumeration or class of Enum, Struct and Polymorphic values
};

struct FieldDef {
    std::string name;
    FieldType type;
    nlohmann::ordered_json default_value;  // null: the kind's own default
    std::string doc;
};

struct ClassDef {
    std::string name;
    std::string base;  // empty for a root class
    // A value record implements IMetaStruct directly; a class type derives from
    // BaseMetaStruct or from its base.
    bool value_type = false;
    bool registered = true;  // made by createById
    std::string doc;
    std::vector<FieldDef> fields;  // its own, in sync order
    std::string file;
    uint32_t class_id = 0;
};

struct EnumValue {
    std::string name;
    int32_t value = 0;
};

struct EnumDef {
    std::string name;
    std::string doc;
    std::vector<EnumValue> values;
};

// One generated header and source pair.
struct FileDef {
    std::string name;
    std::string doc;
    std::vector<std::string> classes;  // in schema order
};

struct Schema {
    std::string source_name;  // the schema's file name, quoted in every generated file
    std::string ns;
    std::string include_prefix;  // how game code includes the output folder
    std::vector<EnumDef> enums;
    std::vector<ClassDef> classes;  // in schema order
    std::vector<FileDef> files;

    const ClassDef* FindClass(std::string_view name) const;
    const EnumDef* FindEnum(std::string_view name) const;
    // Every field of the class in sync order, inherited ones first.
    std::vector<const FieldDef*> AllFields(const ClassDef& cls) const;
    // The classes whose definitions the class needs first: its base, and the classes of
    // its fields.
    std::vector<std::string> Dependencies(const ClassDef& cls) const;
};

// Parses and checks a schema text; source_name is used in messages and banners.
Schema ParseSchema(std::string_view text, const std::string& source_name);

// The class id rule: CRC-32 (zlib) of the class name's ASCII bytes, low 28 bits.
uint32_t ClassIdOf(std::string_view class_name);

}  // namespace codegen
