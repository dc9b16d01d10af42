/*
 * Decides which schema names can stand in generated C++. IsUsableIdentifier tests the spelling and
 * the keywords, and the two IsReserved functions test for clashes with names that the generated
 * code uses itself. The tests are separate, so a caller needs both kinds to accept a name fully.
 */
#include "codegen/names.h"

#include <algorithm>
#include <array>
#include <span>

namespace codegen {

namespace {

// Besides the keywords, the list holds final, override, import and module, which are special only
// in some places, and the macro NULL. The array size is written out, so it must be changed along
// with the list: a size too large would add empty entries.
constexpr std::array<std::string_view, 97> kKeywords = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",      "final",
    "override",      "import",      "module",
    "NULL"};

// The members every generated class has, and the parameter of syncFields.
constexpr std::array<std::string_view, 8> kMemberNames = {
    "CLASS_ID", "STATIC_CLASS_ID", "FIELDS_COUNT", "getFieldsCount", "getWritableFieldsCount",
    "reset",    "syncFields",      "ctx"};

// The types the generated code names unqualified, and the names of its own files' types.
constexpr std::array<std::string_view, 22> kTypeNames = {
    "IMetaStruct",   "BaseMetaStruct",  "Meta",
    "MetaList",      "MetaSyncContext", "MetaSyncFieldOpts",
    "MetaStruct",    "MetaEnum",        "MetaException",
    "MetaIoError",   "AutogenBundle",   "TypeInfo",
    "FieldInfo",     "FieldKind",       "EnumInfo",
    "EnumValueInfo", "Create",          "int32_t",
    "uint32_t",      "uint8_t",         "std",
    "game"};

// Plain ASCII ranges keep the answer independent of the locale and of whether char is signed,
// which the functions of <cctype> do not.
bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool IsUsableIdentifier(std::string_view name) {
    if (name.empty() || !IsIdentifierStart(name.front())) return false;
    if (!std::all_of(name.begin(), name.end(), IsIdentifierChar)) return false;
    if (name.find("__") != std::string_view::npos) return false;
    // A lone underscore passes, as the size test keeps name[1] from being read. "_item" passes
    // too, while "_Item" is refused here and "my__item" by the test above.
    if (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z') return false;
    return !Contains(kKeywords, name);
}

// A member is checked against both lists, because a field named like a type would hide that type
// inside the class. A type is checked against the type list alone: "reset" is reserved for a
// member but not for a type.
bool IsReservedMemberName(std::string_view name) {
    return Contains(kMemberNames, name) || Contains(kTypeNames, name);
}

bool IsReservedTypeName(std::string_view name) {
    return Contains(kTypeNames, name);
}

}  // namespace codegen
