/*
 * Builds a prototype GameObject tree from a parsed template in two passes. BuildObject recurses
 * through the document, creating or cloning each object, then applying its own keys, its
 * components and its children; component fields are read through FieldSource, with the Builder as
 * their TemplateContext. A reference may name an object that is not built yet, so it waits in
 * deferred_ and is resolved against the root after the recursion ends. Faults in the content leave
 * as TemplateFault with the JSON pointer of the spot, and the unique_ptrs free whatever was built
 * so far.
 */
#include "engine/templates/internal/template_builder.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/templates/component_registry.h"
#include "engine/templates/field_source.h"
#include "engine/templates/json_text.h"

namespace engine {
namespace {

using Keys = std::initializer_list<std::string_view>;

const Keys kObjectKeys = {"name", "active", "layer", "position", "rotation", "scale", "components", "children"};
// An embedded template may only be renamed, placed and switched on or off.
const Keys kNestedKeys = {"template", "name", "active", "layer", "position", "rotation", "scale"};
// How deep children may nest: the game's templates go 6 deep; the limit keeps the
// recursive build (and every later walk of the tree) off the end of the stack.
constexpr int kMaxDepth = 64;

// Good for one Build call: deferred_ is not cleared afterwards, and its assigns hold addresses
// inside the tree just built.
class Builder final : public TemplateContext {
public:
    explicit Builder(TemplateResolver& resolver) : resolver_(resolver) {}

    std::unique_ptr<GameObject> Build(const nlohmann::json& document, std::string_view defaultName) {
        auto root = BuildObject(document, "", defaultName, 0);
        for (Deferred& reference : deferred_) Resolve(*root, reference);
        return root;
    }

    // The strings are moved into the queue, so an entry needs nothing from the JSON later. assign
    // does keep the address of a field (see ReadReference), which must stay put until Resolve
    // runs.
    void DeferObjectReference(std::string path, std::string pointer, Assign assign) override {
        deferred_.push_back({std::move(path), std::move(pointer), std::move(assign)});
    }

    // Turns the resolver's exception into a fault at the referring field, so the message gains its
    // place in this template.
    Object& LoadReferencedResource(std::string_view path, const std::string& pointer) override {
        try {
            return resolver_.LoadResource(path);
        } catch (const std::exception& error) {
            throw TemplateFault{pointer, error.what()};
        }
    }

private:
    struct Deferred {
        std::string path;
        std::string pointer;
        Assign assign;
    };

    FieldSource Source(const nlohmann::json& node, const std::string& pointer) {
        return FieldSource(node, pointer, *this);
    }

    // node must already be known to be an object: items() on an array would hand out its indexes
    // as keys. Stops at the first unknown key.
    static void CheckKeys(const nlohmann::json& node, const std::string& pointer, Keys allowed, const char* what) {
        for (const auto& [key, value] : node.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                throw TemplateFault{JsonPointerChild(pointer, key), "unknown key \"" + key + "\" in " + what};
            }
        }
    }

    std::unique_ptr<GameObject> BuildObject(const nlohmann::json& node, const std::string& pointer,
                                            std::string_view defaultName, int depth) {
        // The root has depth 0, so an object 64 levels below it still builds and one at level 65
        // is a fault.
        if (depth > kMaxDepth) {
            throw TemplateFault{pointer, "children nest at most " + std::to_string(kMaxDepth) + " deep"};
        }
        if (!node.is_object()) throw TemplateFault{pointer, "expected an object, got " + DescribeJsonType(node)};
        std::unique_ptr<GameObject> object;
        if (node.contains("template")) {
            CheckKeys(node, pointer, kNestedKeys, "an embedded template");
            // defaultName plays no part here: a new name comes only from the node's "name" key.
            object = EmbedTemplate(node.at("template"), JsonPointerChild(pointer, "template"));
        } else {
            CheckKeys(node, pointer, kObjectKeys, "an object");
            object = std::make_unique<GameObject>(std::string(defaultName));
        }
        ApplyObjectKeys(node, pointer, *object);
        // For an embedded template neither this block nor the children block finds anything, since
        // CheckKeys has refused both keys.
        if (auto it = node.find("components"); it != node.end()) {
            AddComponents(*it, JsonPointerChild(pointer, "components"), *object);
        }
        if (auto it = node.find("children"); it != node.end()) {
            const std::string children = JsonPointerChild(pointer, "children");
            const size_t count = Source(*it, children).ArraySize();
            for (size_t i = 0; i < count; ++i) {
                object->AddChild(BuildObject((*it)[i], JsonPointerChild(children, i), "GameObject", depth + 1));
            }
        }
        return object;
    }

    std::unique_ptr<GameObject> EmbedTemplate(const nlohmann::json& node, const std::string& pointer) {
        const std::string path = Source(node, pointer).ReadString();
        try {
            return GameObject::Clone(resolver_.LoadNestedTemplate(path));
        } catch (const std::exception& error) {
            throw TemplateFault{pointer, error.what()};
        }
    }

    // Applies the keys in the order written here, whatever their order in the document. An absent
    // key leaves the object's value as it is, which for an embedded template is the clone's.
    void ApplyObjectKeys(const nlohmann::json& node, const std::string& pointer, GameObject& object) {
        auto field = [&](std::string_view key, auto apply) {
            if (auto it = node.find(key); it != node.end()) apply(Source(*it, JsonPointerChild(pointer, key)));
        };
        field("name", [&](const FieldSource& s) { object.SetName(s.ReadString()); });
        field("active", [&](const FieldSource& s) { object.SetActive(s.ReadBool()); });
        field("layer", [&](const FieldSource& s) {
            const int layer = s.ReadInt();
            if (layer < 0 || layer > 31) s.Fail("a layer lies within 0..31, got " + std::to_string(layer));
            object.SetLayer(layer);
        });
        field("position", [&](const FieldSource& s) { object.transform().SetLocalPosition(s.ReadVector3()); });
        field("rotation", [&](const FieldSource& s) { object.transform().SetLocalRotation(s.ReadQuaternion()); });
        field("scale", [&](const FieldSource& s) { object.transform().SetLocalScale(s.ReadVector3()); });
    }

    void AddComponents(const nlohmann::json& list, const std::string& pointer, GameObject& object) {
        const size_t count = Source(list, pointer).ArraySize();
        for (size_t i = 0; i < count; ++i) {
            const nlohmann::json& entry = list[i];
            // With pointer "/components" and i = 1 this is "/components/1", and a fault in the
            // field carSpeed is reported at "/components/1/carSpeed".
            const std::string at = JsonPointerChild(pointer, i);
            if (!entry.is_object()) throw TemplateFault{at, "expected an object, got " + DescribeJsonType(entry)};
            const auto type_entry = entry.find("type");
            if (type_entry == entry.end()) throw TemplateFault{at, "a component needs a \"type\""};
            const std::string type_pointer = JsonPointerChild(at, "type");
            const std::string type_name = Source(*type_entry, type_pointer).ReadString();
            const ComponentType* type = ComponentRegistry::Find(type_name);
            if (!type) throw TemplateFault{type_pointer, "unknown component type \"" + type_name + "\""};

            std::unique_ptr<Component> component = type->create();
            for (const auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                const FieldSource source = Source(value, JsonPointerChild(at, key));
                if (key == "enabled") {
                    component->SetEnabled(source.ReadBool());
                    continue;
                }
                const ReflectedField* field = type->FindField(key);
                if (!field) source.Fail("unknown field \"" + key + "\" of " + type->name);
                field->read(*component, source);
            }
            // Moving the unique_ptr hands over the same heap object, so the field addresses that
            // deferred assigns captured while reading stay valid.
            object.AddComponent(std::move(component));
        }
    }

    // Needs the whole tree in place. A path such as "Body" is looked up from the root, not from
    // the object whose component holds the reference. An error text from assign, for example about
    // a missing component, becomes a fault at the reference's own pointer.
    static void Resolve(GameObject& root, Deferred& reference) {
        GameObject* target = &root;
        if (!reference.path.empty() && reference.path != ".") {
            Transform* found = root.transform().Find(reference.path);
            if (!found) {
                throw TemplateFault{reference.pointer, "no object at \"" + reference.path + "\" in the template"};
            }
            target = found->gameObject();
        }
        if (std::string error = reference.assign(*target); !error.empty()) {
            throw TemplateFault{reference.pointer, error};
        }
    }

    TemplateResolver& resolver_;
    std::vector<Deferred> deferred_;
};

}  // namespace

std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& document, std::string_view defaultName,
                                          TemplateResolver& resolver) {
    return Builder(resolver).Build(document, defaultName);
}

}  // namespace engine
