#pragma once
// One authored value of a template (a component's field, or an element of one) as the
// component registry reads it. Every read checks the value's JSON type and fails with the
// value's JSON path, so a bad template names the exact spot at fault.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Object;

// What a field reader needs from the template being built: objects referenced by path
// exist only once the whole tree is built, and other resources come from the loader.
class TemplateContext {
public:
    // Calls assign with the object at path (relative to the template's root; "" or "."
    // is the root) once the tree is complete. assign returns an error text, or an empty
    // one when it took the object.
    using Assign = std::function<std::string(GameObject&)>;
    virtual void DeferObjectReference(std::string path, std::string pointer, Assign assign) = 0;
    // The resource at a resource path; throws when there is none.
    virtual Object& LoadReferencedResource(std::string_view path, const std::string& pointer) = 0;

protected:
    ~TemplateContext() = default;
};

// A fault in a template's content: where (a JSON pointer) and what. The loader adds the
// file's name.
struct TemplateFault {
    std::string pointer;
    std::string what;
};

class FieldSource {
public:
    FieldSource(const nlohmann::json& node, std::string pointer, TemplateContext& context)
        : node_(&node), pointer_(std::move(pointer)), context_(&context) {}

    const std::string& pointer() const { return pointer_; }
    bool IsNull() const;

    int ReadInt() const;
    float ReadFloat() const;
    double ReadDouble() const;
    bool ReadBool() const;
    std::string ReadString() const;
    Vector2 ReadVector2() const;
    Vector3 ReadVector3() const;
    Vector4 ReadVector4() const;
    // [x, y, z, w] or {"euler": [x, y, z]} in degrees.
    Quaternion ReadQuaternion() const;
    // [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA".
    Color ReadColor() const;

    // The most elements a template's array may hold: far more than any object needs, few
    // enough that a hostile template cannot make the game size a huge field.
    static constexpr size_t kMaxArrayElements = 10000;
    size_t ArraySize() const;  // fails unless the value is an array of at most kMaxArrayElements
    FieldSource Element(size_t index) const;
    // A record authored as an object: its keys in name order, and the value under one key
    // (null when the key is absent). Both fail unless the value is an object.
    std::vector<std::string> Keys() const;
    std::optional<FieldSource> Member(std::string_view key) const;

    // A reference to an object: a path inside the template, or "@res:<resource path>"
    // for a template's root. assign runs when the target is known.
    void ReadObjectReference(TemplateContext::Assign assign) const;
    // "@res:<resource path>": any loaded resource.
    Object& ReadResourceReference() const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const nlohmann::json* node_;
    std::string pointer_;
    TemplateContext* context_;
};

// "@res:" marks a string as a resource path rather than a path inside the template.
inline constexpr std::string_view kResourceReferencePrefix = "@res:";

}  // namespace engine
