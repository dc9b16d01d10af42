/*
 * Builds two headers that the other generated code rests on: the shapes of the reflection tables,
 * and the enumerations themselves. The first is fixed text apart from its banner and namespace,
 * while the second is written out from the schema.
 */
#include "codegen/cpp_text.h"
#include "codegen/emitters.h"

namespace codegen {

// The rows from FieldRow, EnumTables and TypeTable list their cells in the member order of these
// structs, so members cannot be moved or added here without changing those functions too. The
// FieldKind enumerators must likewise keep the spellings that KindName returns.
std::string EmitTypeInfoHeader(const Schema& schema) {
    return Banner(schema) + R"(#pragma once
// The reflection tables' shapes: enough for a tool to walk the wire form of any generated
// structure field by field (names, kinds, nested classes, enumerations) and to tell
// whether a class is another or derives from it.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "sync/meta_struct.h"

)" + NamespaceOpen(schema) +
           R"(
// The kind of one value: a field's own, or of each element of a list field.
enum class FieldKind : uint8_t { String, Int, UInt, Bool, Float, Enum, Struct, Polymorphic };

struct EnumValueInfo {
    std::string_view name;
    int32_t value;
};

struct EnumInfo {
    std::string_view name;
    std::span<const EnumValueInfo> values;  // in declaration order
};

struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    bool is_list;
    uint32_t class_id;          // Struct and Polymorphic: the declared class; otherwise 0
    const EnumInfo* enum_type;  // Enum: the enumeration; otherwise null
};

struct TypeInfo {
    uint32_t class_id;
    std::string_view name;
    uint32_t base_class_id;             // 0 for a class with no generated base
    std::span<const FieldInfo> fields;  // every field in sync order, inherited ones first
    std::shared_ptr<IMetaStruct> (*create)();  // null for records createById does not make
};

)" + NamespaceClose(schema);
}

std::string EmitEnumsHeader(const Schema& schema) {
    std::string out = Banner(schema) + "#pragma once\n";
    out += "// The enumerations of the generated structures; they are stored as signed integers.\n";
    out += "\n#include <cstdint>\n\n" + NamespaceOpen(schema);
    for (const EnumDef& def : schema.enums) {
        out += "\n";
        out += Comment(def.doc, "");
        out += "enum class " + def.name + " : int32_t {\n";
        for (const EnumValue& value : def.values) {
            // Each value is written explicitly, so the numbers do not depend on the order of the
            // enumerators: a value Red of 3 becomes "Red = 3,".
            out += "    " + value.name + " = " + std::to_string(value.value) + ",\n";
        }
        out += "};\n";
    }
    return out + "\n" + NamespaceClose(schema);
}

}  // namespace codegen
