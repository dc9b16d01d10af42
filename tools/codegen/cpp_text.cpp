/*
 * Builds the small pieces of C++ text that generated files are put together from: banner,
 * includes, namespace lines, wrapped comments, table rows, type names and literals. The functions
 * return strings and keep no state, so the same schema gives the same text. Those that wrap
 * measure against kLineWidth in bytes.
 */
#include "codegen/cpp_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace codegen {

std::string Banner(const Schema& schema) {
    // The file name goes into a comment: nothing in it may end the comment's line.
    std::string name = schema.source_name;
    // A newline would end the comment, and a backslash at the end of the line would pull the next
    // line into it. The unsigned cast keeps UTF-8 bytes from counting as control characters.
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f' || c == '\\') c = '_';
    }
    return std::string(kBannerStart) + " from " + name + ": edit the schema, not this file.\n";
}

std::string IncludeOf(const Schema& schema, std::string_view file_name) {
    return "#include \"" + schema.include_prefix + "/" + std::string(file_name) + "\"\n";
}

std::string NamespaceOpen(const Schema& schema) {
    return "namespace " + schema.ns + " {\n";
}

std::string NamespaceClose(const Schema& schema) {
    return "}  // namespace " + schema.ns + "\n";
}

// Fills lines greedily. A word too long for the width gets a line of its own and is not cut; an
// empty doc gives no output.
std::string Comment(std::string_view doc, std::string_view indent) {
    std::string out;
    std::string line;
    auto flush = [&] {
        out += std::string(indent) + "//" + line + "\n";
        line.clear();
    };
    size_t pos = 0;
    while (pos < doc.size()) {
        const size_t end = std::min(doc.find(' ', pos), doc.size());
        const std::string_view word = doc.substr(pos, end - pos);
        // Adds up the indent, the two slashes, the line so far with its leading blank, one more
        // blank and the word.
        if (!line.empty() && indent.size() + 2 + line.size() + 1 + word.size() > kLineWidth)
            flush();
        if (!word.empty()) {
            line += ' ';
            line += word;
        }
        pos = end + 1;
    }
    if (!line.empty()) flush();
    return out;
}

// Items must not be empty, since the closing brace is added with the last one. Continuation lines
// are indented five blanks, to line up behind the opening brace.
std::string TableRow(const std::vector<std::string>& items) {
    std::string out = "    {";
    size_t line_start = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string piece = items[i] + (i + 1 == items.size() ? "}," : ", ");
        if (i > 0 && out.size() - line_start + piece.size() > kLineWidth) {
            out.pop_back();  // the blank after the comma
            out += "\n";
            line_start = out.size();
            out += "     ";
        }
        out += piece;
    }
    return out + "\n";
}

std::string StringLiteral(std::string_view text) {
    static constexpr char kOctal[] = "01234567";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            // Always three digits, the most an octal escape can take, so a digit that follows in
            // the text is not drawn into it. Byte 0xE9 becomes \351 and a newline \012.
            out += '\\';
            out += kOctal[byte >> 6];
            out += kOctal[(byte >> 3) & 7];
            out += kOctal[byte & 7];
        }
    }
    return out + "\"";
}

std::string ElementType(const FieldType& type) {
    switch (type.kind) {
        case ValueKind::String: return "std::string";
        case ValueKind::Int: return "int32_t";
        case ValueKind::UInt: return "uint32_t";
        case ValueKind::Bool: return "bool";
        case ValueKind::Float: return "float";
        case ValueKind::Enum:
        case ValueKind::Struct: return type.name;
        case ValueKind::Polymorphic: return "std::shared_ptr<" + type.name + ">";
    }
    return {};
}

std::string CppType(const FieldType& type) {
    return type.list ? "MetaList<" + ElementType(type) + ">" : ElementType(type);
}

namespace {

std::string FloatLiteral(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    // A whole number needs a point before the suffix, as 1f is not valid C++: 1 becomes 1.0f,
    // while 0.5 and 1e+10 just get the f.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out + "f";
}

}  // namespace

// Looks at the kind alone, so a list has to be handled by the caller. Without a default in the
// schema the result is zero, false, an empty string or the first value of the enumeration, which
// must therefore have one. Nested kinds have no literal and give an empty string.
std::string DefaultValue(const FieldDef& field, const Schema& schema) {
    const nlohmann::ordered_json& value = field.default_value;
    const bool given = !value.is_null();
    switch (field.type.kind) {
        case ValueKind::String: return StringLiteral(given ? value.get<std::string>() : "");
        case ValueKind::Bool: return given && value.get<bool>() ? "true" : "false";
        case ValueKind::UInt: return std::to_string(given ? value.get<uint64_t>() : 0) + "u";
        case ValueKind::Float: return FloatLiteral(given ? value.get<float>() : 0.0f);
        case ValueKind::Int: {
            const int64_t number = given ? value.get<int64_t>() : 0;
            // The literal 2147483648 does not fit in an int, so the lowest value is spelled out.
            if (number == std::numeric_limits<int32_t>::min()) return "(-2147483647 - 1)";
            return std::to_string(number);
        }
        case ValueKind::Enum: {
            const EnumDef& def = *schema.FindEnum(field.type.name);
            return def.name + "::" + (given ? value.get<std::string>() : def.values.front().name);
        }
        case ValueKind::Struct:
        case ValueKind::Polymorphic: break;
    }
    return {};
}

}  // namespace codegen
