/*
 * Builds the text of one schema file's C++ header and source by joining strings over a const
 * schema. Both emitters walk the classes in the same dependency order: the header declares each
 * class, and the source defines what that declaration left open. A field's type decides its member
 * type, initializer, reset statement and sync call, so a new kind of value has to be handled in
 * each of those places. The schema must have passed its checks first, because every class name is
 * expected to be found.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "codegen/cpp_text.h"
#include "codegen/emitters.h"

namespace codegen {

namespace {

// The file's classes in schema order, except that a class comes after the classes of
// the same file it needs (its base, nested values, and the classes its fields create).
std::vector<const ClassDef*> DeclarationOrder(const Schema& schema, const FileDef& file) {
    std::vector<const ClassDef*> order;
    std::set<std::string> placed;
    std::function<void(const ClassDef&)> place = [&](const ClassDef& cls) {
        // The name is marked before its dependencies are visited, so each class is placed once. If
        // A holds a nested B and is listed first, place(A) reaches B, B is pushed, then A; the
        // later call for B returns here. The order is right only for a graph without cycles.
        if (!placed.insert(cls.name).second) return;
        for (const std::string& dependency : schema.Dependencies(cls)) {
            const ClassDef& needed = *schema.FindClass(dependency);
            // A class from another file arrives through that file's header, which Includes adds.
            if (needed.file == file.name) place(needed);
        }
        order.push_back(&cls);
    };
    for (const std::string& name : file.classes) place(*schema.FindClass(name));
    return order;
}

// What the class statement derives from. The generated calls to a base test cls.base instead, so a
// root class calls nothing on BaseMetaStruct.
std::string BaseOf(const ClassDef& cls) {
    if (cls.value_type) return "IMetaStruct";
    return cls.base.empty() ? "BaseMetaStruct" : cls.base;
}

// Looks only at fields the file's classes declare themselves. For a list, kind describes the
// elements, so a list of strings passes both the string test and the list test and brings in both
// headers.
bool UsesKind(const Schema& schema, const FileDef& file,
              const std::function<bool(const FieldType&)>& test) {
    return std::any_of(file.classes.begin(), file.classes.end(), [&](const std::string& name) {
        const ClassDef& cls = *schema.FindClass(name);
        return std::any_of(cls.fields.begin(), cls.fields.end(),
                           [&](const FieldDef& field) { return test(field.type); });
    });
}

std::string Includes(const Schema& schema, const FileDef& file) {
    std::string out = "\n#include <cstdint>\n";
    if (UsesKind(schema, file,
                 [](const FieldType& t) { return t.kind == ValueKind::Polymorphic; })) {
        out += "#include <memory>\n";
    }
    if (UsesKind(schema, file, [](const FieldType& t) { return t.kind == ValueKind::String; })) {
        out += "#include <string>\n";
    }
    if (UsesKind(schema, file, [](const FieldType& t) { return t.list; })) {
        out += "#include <vector>\n";
    }
    // The set drops repeated headers and sorts the rest, so the include order does not depend on
    // the order of classes or fields.
    std::set<std::string> headers;
    if (UsesKind(schema, file, [](const FieldType& t) { return t.kind == ValueKind::Enum; })) {
        headers.insert(IncludeOf(schema, "enums.h"));
    }
    for (const std::string& name : file.classes) {
        for (const std::string& dependency : schema.Dependencies(*schema.FindClass(name))) {
            const std::string& other = schema.FindClass(dependency)->file;
            if (other != file.name) headers.insert(IncludeOf(schema, other + ".h"));
        }
    }
    headers.insert("#include \"sync/meta.h\"\n");
    out += "\n";
    for (const std::string& header : headers) out += header;
    return out;
}

// The value a field holds once constructed, or nothing where the member's own
// constructor gives it (nested values, empty strings).
std::string Initializer(const FieldDef& field, const Schema& schema) {
    const FieldType& type = field.type;
    // Tested before kind, which for a list describes its elements: a list of polymorphic values
    // starts empty, not as a shared pointer.
    if (type.list) return "std::vector<" + ElementType(type) + ">{}";
    if (type.kind == ValueKind::Polymorphic) return "std::make_shared<" + type.name + ">()";
    if (type.kind == ValueKind::Struct) return {};
    if (type.kind == ValueKind::String && field.default_value.is_null()) return {};
    return DefaultValue(field, schema);
}

std::string MemberDeclaration(const FieldDef& field, const Schema& schema) {
    const std::string declaration = "    " + CppType(field.type) + " " + field.name;
    const std::string initializer = Initializer(field, schema);
    std::string out = Comment(field.doc, "    ") + declaration;
    if (initializer.empty()) return out + ";\n";
    // The 3 is for " = " and the 1 for the semicolon. A declaration of 60 characters, its indent
    // included, and an initializer of 30 make 94; the initializer moves to its own line only when
    // that exceeds kLineWidth.
    if (declaration.size() + 3 + initializer.size() + 1 > kLineWidth) {
        return out + " =\n        " + initializer + ";\n";
    }
    return out + " = " + initializer + ";\n";
}

std::string ClassDeclaration(const ClassDef& cls, const Schema& schema) {
    // Inherited fields count too, though only the class's own are declared below: a base with 2
    // fields and 3 of its own give 5.
    const auto count = std::to_string(schema.AllFields(cls).size());
    std::string out = "\n";
    out += Comment(cls.doc, "");
    out += "class " + cls.name + " : public " + BaseOf(cls) + " {\npublic:\n";
    out +=
        "    static constexpr uint32_t STATIC_CLASS_ID = " + std::to_string(cls.class_id) + ";\n";
    out += "    static constexpr int32_t FIELDS_COUNT = " + count + ";\n";
    if (!cls.fields.empty()) out += "\n";
    for (const FieldDef& field : cls.fields) out += MemberDeclaration(field, schema);
    out += "\n    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }\n";
    out += "    int32_t getFieldsCount() const override { return FIELDS_COUNT; }\n";
    out += "    int32_t getWritableFieldsCount() const override { return FIELDS_COUNT; }\n";
    // Even a class without fields of its own: its id and count are not its base's.
    if (!cls.value_type) out += "    void writeSelf(const MsgPackWriteContext& ctx) override;\n";
    // The same condition guards ClassDefinitions in EmitClassesSource; the two must agree, or a
    // declared override would have no definition.
    if (!cls.fields.empty()) {
        out += "    void reset() override;\n";
        out += "    void syncFields(const MetaSyncContext& ctx) override;\n";
        out += "    void readFields(const MsgPackReadContext& ctx) override;\n";
        out += "    void writeFields(const MsgPackWriteContext& ctx) override;\n";
        out += "\nprivate:\n";
        out += "    // The fields of this class, not its base's, in either kind of context.\n";
        out += "    template <class Context>\n";
        out += "    void syncOwnFields(const Context& ctx);\n";
    } else if (cls.value_type) {
        // IMetaStruct leaves these to the record; a class inherits its base's.
        out += "    void reset() override {}\n";
        out += "    void syncFields(const MetaSyncContext& /*ctx*/) override {}\n";
        out += "    void readFields(const MsgPackReadContext& /*ctx*/) override {}\n";
        out += "    void writeFields(const MsgPackWriteContext& /*ctx*/) override {}\n";
    }
    return out + "};\n";
}

// Follows the case order of Initializer, so that a reset object holds the same defaults as a new
// one. A change to a default in one belongs in the other.
std::string ResetStatement(const FieldDef& field, const Schema& schema) {
    const FieldType& type = field.type;
    if (type.list) return "Meta::ClearList(" + field.name + ");";
    if (type.kind == ValueKind::Struct || type.kind == ValueKind::Polymorphic) {
        return "Meta::Reset(" + field.name + ");";
    }
    if (type.kind == ValueKind::String && field.default_value.is_null()) {
        return field.name + ".clear();";
    }
    return field.name + " = " + DefaultValue(field, schema) + ";";
}

// Only the kind picks the operation, so a list of polymorphic values also goes through
// SyncGeneric. The type of ctx is left open, which lets one statement serve syncing, reading and
// writing.
std::string SyncStatement(const FieldDef& field) {
    const char* operation = field.type.kind == ValueKind::Polymorphic ? "SyncGeneric" : "Sync";
    return std::string("Meta::") + operation + "(ctx, " + field.name +
           ", MetaSyncFieldOpts::NONE);";
}

// One of the three ways in: the base's fields through the base's own, then this class's.
std::string FieldsEntry(const ClassDef& cls, const std::string& name, const std::string& context) {
    std::string out = "\nvoid " + cls.name + "::" + name + "(const " + context + "& ctx) {\n";
    // The base goes first to keep the order of AllFields, inherited fields before own ones.
    // Swapping the two calls would change the order of the stored fields.
    if (!cls.base.empty()) out += "    " + cls.base + "::" + name + "(ctx);\n";
    return out + "    syncOwnFields(ctx);\n}\n";
}

// One pass over the fields fills both reset and syncOwnFields. The three entry functions share
// that single template body, so they cannot differ in which fields they visit or in what order.
std::string ClassDefinitions(const ClassDef& cls, const Schema& schema) {
    std::string reset = "\nvoid " + cls.name + "::reset() {\n";
    std::string sync =
        "\ntemplate <class Context>\nvoid " + cls.name + "::syncOwnFields(const Context& ctx) {\n";
    if (!cls.base.empty()) reset += "    " + cls.base + "::reset();\n";
    for (const FieldDef& field : cls.fields) {
        reset += "    " + ResetStatement(field, schema) + "\n";
        sync += "    " + SyncStatement(field) + "\n";
    }
    return reset + "}\n" + sync + "}\n" + FieldsEntry(cls, "syncFields", "MetaSyncContext") +
           FieldsEntry(cls, "readFields", "MsgPackReadContext") +
           FieldsEntry(cls, "writeFields", "MsgPackWriteContext");
}

}  // namespace

std::string EmitClassesHeader(const Schema& schema, const FileDef& file) {
    std::string out = Banner(schema) + "#pragma once\n" + Comment(file.doc, "");
    out +=
        "// A class id is the CRC-32 of the class name, low 28 bits; the field counts include\n"
        "// inherited fields.\n";
    out += Includes(schema, file) + "\n" + NamespaceOpen(schema);
    // A base or a nested value must be a complete type where it is used, so plain schema order
    // would not always compile.
    for (const ClassDef* cls : DeclarationOrder(schema, file))
        out += ClassDeclaration(*cls, schema);
    return out + "\n" + NamespaceClose(schema);
}

std::string EmitClassesSource(const Schema& schema, const FileDef& file) {
    std::string out = Banner(schema) + IncludeOf(schema, file.name + ".h");
    // The MessagePack reader and writer, whose element calls the fields inline.
    out += "\n#include \"sync/msgpack_data_reader.h\"\n#include \"sync/msgpack_data_writer.h\"\n\n";
    out += NamespaceOpen(schema);
    for (const ClassDef* cls : DeclarationOrder(schema, file)) {
        // Without fields of its own a class has nothing to define here: it inherits these
        // functions, or as a value record has empty ones in the header.
        if (!cls->fields.empty()) out += ClassDefinitions(*cls, schema);
        if (!cls->value_type) {
            // Inside the emitted function *this has the static type of this very class, which is
            // why every class type gets its own copy.
            out += "\nvoid " + cls->name + "::writeSelf(const MsgPackWriteContext& ctx) {\n" +
                   "    Meta::WriteItem(ctx, *this);\n}\n";
        }
    }
    return out + "\n" + NamespaceClose(schema);
}

}  // namespace codegen
