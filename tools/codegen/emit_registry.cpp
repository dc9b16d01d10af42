/*
 * Builds the text of the class registry, a header and a source, by joining fixed C++ text with
 * tables worked out from the schema. EmitRegistrySource places the tables so that each comes after
 * those it names: enumerations, then fields, then types. Two pairs of helpers must keep agreeing:
 * FieldTables and TypeTable on which classes have a field array, and TypeTable and FindByIdBody on
 * the row number of a class.
 */
#include <cstddef>

#include "codegen/cpp_text.h"
#include "codegen/emitters.h"

namespace codegen {

namespace {

// FieldRow pastes the name after FieldKind::, so it must match an enumerator that
// EmitTypeInfoHeader writes. Without a default case, a compiler can warn when a new kind is not
// handled.
const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::String: return "String";
        case ValueKind::Int: return "Int";
        case ValueKind::UInt: return "UInt";
        case ValueKind::Bool: return "Bool";
        case ValueKind::Float: return "Float";
        case ValueKind::Enum: return "Enum";
        case ValueKind::Struct: return "Struct";
        case ValueKind::Polymorphic: return "Polymorphic";
    }
    return "";
}

// The position in schema.enums is also the row in kEnums, because EnumTables keeps that order. The
// name must be one of the schema's enumerations, as the subtraction has no meaning for a null
// pointer.
size_t EnumIndex(const Schema& schema, const std::string& name) {
    return static_cast<size_t>(schema.FindEnum(name) - schema.enums.data());
}

std::string EnumTables(const Schema& schema) {
    // C++ has no arrays of length zero, so without enumerations kEnums does not exist, and
    // EmitRegistrySource then emits accessors that do not mention it.
    if (schema.enums.empty()) return {};
    std::string out;
    for (const EnumDef& def : schema.enums) {
        out += "\nconstexpr EnumValueInfo k" + def.name + "Values[] = {\n";
        for (const EnumValue& value : def.values) {
            out += TableRow({"\"" + value.name + "\"", std::to_string(value.value)});
        }
        out += "};\n";
    }
    out += "\nconstexpr EnumInfo kEnums[] = {\n";
    for (const EnumDef& def : schema.enums) {
        out += TableRow({"\"" + def.name + "\"", "k" + def.name + "Values"});
    }
    return out + "};\n";
}

std::string FieldRow(const FieldDef& field, const Schema& schema) {
    const FieldType& type = field.type;
    // A String field "title" that is not a list gives the cells "title", FieldKind::String, false,
    // 0 and nullptr. A field of the schema's third enumeration has &kEnums[2] as its last cell.
    std::string class_id = "0";
    if (type.kind == ValueKind::Struct || type.kind == ValueKind::Polymorphic) {
        class_id = type.name + "::STATIC_CLASS_ID";
    }
    std::string enum_type = "nullptr";
    if (type.kind == ValueKind::Enum) {
        enum_type = "&kEnums[" + std::to_string(EnumIndex(schema, type.name)) + "]";
    }
    return TableRow({"\"" + field.name + "\"", std::string("FieldKind::") + KindName(type.kind),
                     type.list ? "true" : "false", class_id, enum_type});
}

std::string FieldTables(const Schema& schema) {
    std::string out;
    for (const ClassDef& cls : schema.classes) {
        const auto fields = schema.AllFields(cls);
        // A class with no fields, inherited ones included, gets no array; TypeTable makes the same
        // test and writes {} instead of the array's name.
        if (fields.empty()) continue;
        out += "\nconstexpr FieldInfo k" + cls.name + "Fields[] = {\n";
        for (const FieldDef* field : fields) out += FieldRow(*field, schema);
        out += "};\n";
    }
    return out;
}

std::string TypeTable(const Schema& schema) {
    std::string out = "\nconstexpr TypeInfo kTypes[] = {\n";
    for (const ClassDef& cls : schema.classes) {
        const std::string base = cls.base.empty() ? "0" : cls.base + "::STATIC_CLASS_ID";
        const std::string fields = schema.AllFields(cls).empty() ? "{}" : "k" + cls.name + "Fields";
        // The null pointer is what makes id2type and createById answer null for such a class,
        // while FindType still finds it.
        const std::string create = cls.registered ? "&Create<" + cls.name + ">" : "nullptr";
        out += TableRow(
            {cls.name + "::STATIC_CLASS_ID", "\"" + cls.name + "\"", base, fields, create});
    }
    return out + "};\n";
}

std::string FindByIdBody(const Schema& schema) {
    std::string out = "    switch (class_id) {\n";
    // The index i is the row in kTypes, so this loop and TypeTable must walk schema.classes in the
    // same order: the fourth class returns &kTypes[3]. Equal ids would make duplicate case labels,
    // which do not compile; AssignClassIds refuses them.
    for (size_t i = 0; i < schema.classes.size(); ++i) {
        out += "        case " + schema.classes[i].name + "::STATIC_CLASS_ID: return &kTypes[" +
               std::to_string(i) + "];\n";
    }
    return out + "        default: return nullptr;\n    }\n";
}

}  // namespace

std::string EmitRegistryHeader(const Schema& schema) {
    // The declarations are fixed text, so a signature changed here needs the same change in
    // EmitRegistrySource.
    return Banner(schema) + R"(#pragma once
// The class registry: makes generated structures from their class ids (for the config
// loader, polymorphic fields and save data), and describes every generated class and
// enumeration for tools.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

)" + IncludeOf(schema, "type_info.h") +
           R"(#include "sync/meta_struct.h"

)" + NamespaceOpen(schema) +
           R"(
class AutogenBundle {
public:
    AutogenBundle() = delete;

    // A new default-constructed object of the class with that id, or null when createById
    // makes no class of that id.
    static std::shared_ptr<IMetaStruct> createById(uint32_t class_id);
    // The descriptor of a class that createById makes, or null.
    static const TypeInfo* id2type(uint32_t class_id);
    // Whether class_id names a generated class that is base_class_id or derives from it.
    static bool IsSameOrDerived(uint32_t class_id, uint32_t base_class_id);

    // Every generated class and enumeration, records that createById does not make
    // included, in schema order.
    static std::span<const TypeInfo> AllTypes();
    static const TypeInfo* FindType(uint32_t class_id);
    static const TypeInfo* FindType(std::string_view name);
    static std::span<const EnumInfo> AllEnums();
    static const EnumInfo* FindEnum(std::string_view name);
};

)" + NamespaceClose(schema);
}

std::string EmitRegistrySource(const Schema& schema) {
    std::string out = Banner(schema) + IncludeOf(schema, "autogen_bundle.h") + "\n";
    // The tables use each class's STATIC_CLASS_ID, and Create needs the full definition of the
    // class it makes.
    for (const FileDef& file : schema.files) out += IncludeOf(schema, file.name + ".h");
    out += "\n";
    out += NamespaceOpen(schema);
    out += "\nnamespace {\n";
    out += R"(
template <class T>
std::shared_ptr<IMetaStruct> Create() {
    return std::make_shared<T>();
}
)";
    out += EnumTables(schema) + FieldTables(schema) + TypeTable(schema);
    out += "\n}  // namespace\n";
    // If C derives from B and B from A, IsSameOrDerived(C, A) compares C, B and A in turn and
    // returns true. IsSameOrDerived(A, C) compares A, looks up base id 0, gets null from the
    // default case and returns false.
    out += R"(
std::shared_ptr<IMetaStruct> AutogenBundle::createById(uint32_t class_id) {
    const TypeInfo* type = id2type(class_id);
    return type ? type->create() : nullptr;
}

const TypeInfo* AutogenBundle::id2type(uint32_t class_id) {
    const TypeInfo* type = FindType(class_id);
    return type && type->create ? type : nullptr;
}

bool AutogenBundle::IsSameOrDerived(uint32_t class_id, uint32_t base_class_id) {
    // No class has id 0, so the walk ends at a class with no generated base.
    for (const TypeInfo* type = FindType(class_id); type; type = FindType(type->base_class_id)) {
        if (type->class_id == base_class_id) return true;
    }
    return false;
}

std::span<const TypeInfo> AutogenBundle::AllTypes() {
    return kTypes;
}

const TypeInfo* AutogenBundle::FindType(uint32_t class_id) {
)" + FindByIdBody(schema) +
           R"(}

const TypeInfo* AutogenBundle::FindType(std::string_view name) {
    for (const TypeInfo& type : kTypes) {
        if (type.name == name) return &type;
    }
    return nullptr;
}
)";
    if (schema.enums.empty()) {
        out += R"(
std::span<const EnumInfo> AutogenBundle::AllEnums() {
    return {};
}

const EnumInfo* AutogenBundle::FindEnum(std::string_view /*name*/) {
    return nullptr;
}
)";
    } else {
        out += R"(
std::span<const EnumInfo> AutogenBundle::AllEnums() {
    return kEnums;
}

const EnumInfo* AutogenBundle::FindEnum(std::string_view name) {
    for (const EnumInfo& info : kEnums) {
        if (info.name == name) return &info;
    }
    return nullptr;
}
)";
    }
    return out + "\n" + NamespaceClose(schema);
}

}  // namespace codegen
