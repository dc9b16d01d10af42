/*
 * Reads one JSON node of a template as a typed value, checking its type and range and throwing a
 * TemplateFault with the node's JSON pointer when it does not fit. Element and Member step down to
 * child nodes, extending the pointer and passing on the same context, so that vectors and colours
 * report the very element that failed. References go through the context: resources are loaded at
 * once, while paths inside the template are handed over together with the function that assigns
 * them.
 */
#include "engine/templates/field_source.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/templates/json_text.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA"; alpha defaults to opaque.
std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Channel n takes the characters at 1 + 2n and 2 + 2n. For "#FF8000" the loop stops at channel
    // 3, since 7 is not below 7, and alpha stays 1; the pair 80 gives (8 * 16 + 0) / 255, about
    // 0.502.
    for (size_t channel = 0; 1 + 2 * channel < text.size(); ++channel) {
        const int high = HexDigit(text[1 + 2 * channel]);
        const int low = HexDigit(text[2 + 2 * channel]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

bool FieldSource::IsNull() const { return node_->is_null(); }

void FieldSource::Fail(const std::string& what) const { throw TemplateFault{pointer_, what}; }

int FieldSource::ReadInt() const {
    if (!node_->is_number_integer()) Fail("expected an integer, got " + DescribeJsonType(*node_));
    // Unsigned values are compared in their own type: 18446744073709551615 would become -1 as
    // int64_t and pass the range test below.
    if (node_->is_number_unsigned()) {
        const auto value = node_->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fail("the integer " + std::to_string(value) + " is out of range");
        }
        return static_cast<int>(value);
    }
    const auto value = node_->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail("the integer " + std::to_string(value) + " is out of range");
    }
    return static_cast<int>(value);
}

double FieldSource::ReadDouble() const {
    if (!node_->is_number()) Fail("expected a number, got " + DescribeJsonType(*node_));
    return node_->get<double>();
}

float FieldSource::ReadFloat() const {
    const double value = ReadDouble();
    // Tested before the cast, because converting a double beyond float's range is undefined; 1e39
    // is refused here.
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) Fail("the number " + node_->dump() + " is out of range");
    return static_cast<float>(value);
}

bool FieldSource::ReadBool() const {
    if (!node_->is_boolean()) Fail("expected true or false, got " + DescribeJsonType(*node_));
    return node_->get<bool>();
}

std::string FieldSource::ReadString() const {
    if (!node_->is_string()) Fail("expected a string, got " + DescribeJsonType(*node_));
    return node_->get<std::string>();
}

size_t FieldSource::ArraySize() const {
    if (!node_->is_array()) Fail("expected an array, got " + DescribeJsonType(*node_));
    if (node_->size() > kMaxArrayElements) {
        Fail("an array holds at most " + std::to_string(kMaxArrayElements) + " elements, this one " +
             std::to_string(node_->size()));
    }
    return node_->size();
}

FieldSource FieldSource::Element(size_t index) const {
    // Called only for its checks on type and size; index itself is not checked, so callers must
    // keep it below ArraySize().
    ArraySize();
    return FieldSource((*node_)[index], JsonPointerChild(pointer_, index), *context_);
}

std::vector<std::string> FieldSource::Keys() const {
    if (!node_->is_object()) Fail("expected an object, got " + DescribeJsonType(*node_));
    std::vector<std::string> keys;
    for (const auto& item : node_->items()) keys.push_back(item.key());
    return keys;
}

std::optional<FieldSource> FieldSource::Member(std::string_view key) const {
    if (!node_->is_object()) Fail("expected an object, got " + DescribeJsonType(*node_));
    const auto found = node_->find(std::string(key));
    // Absent and null differ: a missing key gives nullopt, while a key holding null gives a source
    // whose IsNull() is true.
    if (found == node_->end()) return std::nullopt;
    return FieldSource(*found, JsonPointerChild(pointer_, key), *context_);
}

namespace {

template <class V>
V ReadNumbers(const FieldSource& source, size_t count) {
    // The count must match exactly, so extra numbers are refused as well as missing ones.
    if (source.ArraySize() != count) {
        source.Fail("expected an array of " + std::to_string(count) + " numbers");
    }
    V out{};
    for (size_t i = 0; i < count; ++i) out[static_cast<typename V::length_type>(i)] = source.Element(i).ReadFloat();
    return out;
}

}  // namespace

Vector2 FieldSource::ReadVector2() const { return ReadNumbers<Vector2>(*this, 2); }
Vector3 FieldSource::ReadVector3() const { return ReadNumbers<Vector3>(*this, 3); }
Vector4 FieldSource::ReadVector4() const { return ReadNumbers<Vector4>(*this, 4); }

Quaternion FieldSource::ReadQuaternion() const {
    if (node_->is_object()) {
        if (node_->size() != 1 || !node_->contains("euler")) {
            Fail("expected [x, y, z, w] or {\"euler\": [x, y, z]}");
        }
        return EulerDegrees(FieldSource(node_->at("euler"), JsonPointerChild(pointer_, "euler"), *context_).ReadVector3());
    }
    if (!node_->is_array()) Fail("expected [x, y, z, w] or {\"euler\": [x, y, z]}, got " + DescribeJsonType(*node_));
    const Vector4 xyzw = ReadVector4();
    // Templates give w last, but this constructor takes it first. [0, 0, 0, 2] becomes w = 2 with
    // length 2, and normalizes to w = 1, the identity.
    const Quaternion q(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    // Normalizing divides by the length, so one near zero has to be refused first.
    if (glm::length(q) < 1e-6f) Fail("a rotation cannot be all zeros");
    return glm::normalize(q);
}

Color FieldSource::ReadColor() const {
    if (node_->is_string()) {
        const std::string text = node_->get<std::string>();
        if (const std::optional<Color> color = ParseHexColor(text)) return *color;
        Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
    }
    // Array channels are taken as given, without clamping to the range 0 to 1; three numbers leave
    // alpha at Color's own default.
    const size_t count = ArraySize();
    if (count != 3 && count != 4) Fail("expected a colour [r, g, b] or [r, g, b, a]");
    Color color;
    color.r = Element(0).ReadFloat();
    color.g = Element(1).ReadFloat();
    color.b = Element(2).ReadFloat();
    if (count == 4) color.a = Element(3).ReadFloat();
    return color;
}

void FieldSource::ReadObjectReference(TemplateContext::Assign assign) const {
    if (!node_->is_string()) {
        Fail("expected a path inside the template or \"@res:<resource path>\", got " + DescribeJsonType(*node_));
    }
    std::string text = node_->get<std::string>();
    if (text.starts_with(kResourceReferencePrefix)) {
        Object& resource = ReadResourceReference();
        auto* root = dynamic_cast<GameObject*>(&resource);
        if (!root) Fail("\"" + text + "\" is not a template");
        // assign reports a refusal as a non-empty string, which becomes a fault at this node.
        if (std::string error = assign(*root); !error.empty()) Fail(error);
        return;
    }
    // Text without the resource prefix goes to the context unresolved, with this node's pointer to
    // tell where the reference was written.
    context_->DeferObjectReference(std::move(text), pointer_, std::move(assign));
}

Object& FieldSource::ReadResourceReference() const {
    // A node that is not a string yields empty text, so the one prefix test refuses both cases and
    // the message tells them apart.
    const std::string text = node_->is_string() ? node_->get<std::string>() : std::string();
    if (!text.starts_with(kResourceReferencePrefix)) {
        Fail("expected \"@res:<resource path>\", got " +
             (node_->is_string() ? "\"" + text + "\"" : DescribeJsonType(*node_)));
    }
    return context_->LoadReferencedResource(std::string_view(text).substr(kResourceReferencePrefix.size()), pointer_);
}

}  // namespace engine
