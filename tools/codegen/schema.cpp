/*
 * Answers questions about a schema by searching its vectors, and computes class ids. The pointers
 * returned point into those vectors, so they hold only while the vectors are not changed.
 */
#include "codegen/schema.h"

#include <zlib.h>

#include <algorithm>

namespace codegen {

const ClassDef* Schema::FindClass(std::string_view name) const {
    const auto it = std::find_if(classes.begin(), classes.end(),
                                 [&](const ClassDef& cls) { return cls.name == name; });
    return it == classes.end() ? nullptr : &*it;
}

const EnumDef* Schema::FindEnum(std::string_view name) const {
    const auto it = std::find_if(enums.begin(), enums.end(),
                                 [&](const EnumDef& def) { return def.name == name; });
    return it == enums.end() ? nullptr : &*it;
}

std::vector<const FieldDef*> Schema::AllFields(const ClassDef& cls) const {
    std::vector<const FieldDef*> fields;
    // The recursion stops at a root class, whose empty base matches no class, so the bases must
    // not form a circle. A base with fields a and b and a derived class with c give a, b, c.
    if (const ClassDef* base = FindClass(cls.base)) fields = AllFields(*base);
    for (const FieldDef& field : cls.fields) fields.push_back(&field);
    return fields;
}

std::vector<std::string> Schema::Dependencies(const ClassDef& cls) const {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    if (!cls.base.empty()) add(cls.base);
    for (const FieldDef& field : cls.fields) {
        // Enumerations are left out, since the result names classes only. List fields count like
        // single ones.
        if (field.type.kind == ValueKind::Struct || field.type.kind == ValueKind::Polymorphic) {
            add(field.type.name);
        }
    }
    return names;
}

uint32_t ClassIdOf(std::string_view class_name) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(class_name.data()),
                            static_cast<uInt>(class_name.size()));
    // The mask clears the top four bits: the text "123456789" has the CRC 0xCBF43926 and so the id
    // 0x0BF43926.
    return static_cast<uint32_t>(crc) & 0x0FFFFFFFu;
}

}  // namespace codegen
