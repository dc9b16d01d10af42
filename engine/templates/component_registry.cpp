/*
 * Keeps one process-wide table of component types, reachable by name and by C++ type, which
 * supplies the factory and field list of each. Add fills it and hands back the entry to which the
 * registration builder then appends fields; both Find overloads and Types read it. Adding a new
 * type also installs a hook that walks the same field lists to redirect references held by copied
 * components. Nothing here locks, so registration must not overlap with lookups on other threads.
 */
#include "engine/templates/component_registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Keys a component entry uses for itself rather than for a field.
constexpr std::string_view kReservedKeys[] = {"type", "enabled"};

// types owns the entries and both maps hold plain pointers to them. Each entry has its own
// allocation, so growing the vector leaves those pointers valid, and likewise the one a
// registration builder keeps.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, ComponentType*, std::less<>> byName;
    // Instantiate looks every copied component up here.
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// typeid gives the copy's most derived type, so an unregistered class derived from a registered
// one is not found, and its fields are left alone here.
void RemapRegisteredReferences(Component& copy, const CloneMap& map) {
    const ComponentType* type = ComponentRegistry::Find(typeid(copy));
    if (!type) return;
    for (const ReflectedField& field : type->fields) {
        if (field.remap) field.remap(copy, map);
    }
}

}  // namespace

const ReflectedField* ComponentType::FindField(std::string_view fieldName) const {
    for (const ReflectedField& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

void CheckNewFieldKey(const ComponentType& type, const std::string& key) {
    if (key.empty()) throw std::invalid_argument("key: a field of " + type.name + " needs a name");
    if (std::find(std::begin(kReservedKeys), std::end(kReservedKeys), key) != std::end(kReservedKeys)) {
        throw std::invalid_argument("key: \"" + key + "\" is reserved in component entries (" + type.name + ")");
    }
    if (type.FindField(key)) {
        throw std::invalid_argument("key: " + type.name + " already has a field \"" + key + "\"");
    }
}

ComponentType& ComponentRegistry::Add(std::string name, const std::type_info& type,
                                      std::function<std::unique_ptr<Component>()> create) {
    if (name.empty()) throw std::invalid_argument("name: a component type needs a name");
    Registry& registry = TheRegistry();
    const std::type_index index(type);
    auto named = registry.byName.find(name);
    auto typed = registry.byType.find(index);
    if (named != registry.byName.end() && typed != registry.byType.end() && named->second == typed->second) {
        // A repeated registration empties the entry in place: pointers to it stay valid and the
        // same keys can be added again. The factory passed this time is dropped.
        named->second->fields.clear();
        return *named->second;
    }
    if (named != registry.byName.end()) {
        throw std::invalid_argument("name: \"" + name + "\" is registered for another type");
    }
    if (typed != registry.byType.end()) {
        throw std::invalid_argument("name: this type is registered already as \"" + typed->second->name + "\"");
    }
    auto& added = registry.types.emplace_back(
        std::make_unique<ComponentType>(ComponentType{std::move(name), index, std::move(create), {}}));
    // name was moved into the entry, so the key has to come from added->name.
    registry.byName.emplace(added->name, added.get());
    registry.byType.emplace(index, added.get());
    SetReflectedReferenceRemapper(&RemapRegisteredReferences);
    return *added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    const Registry& registry = TheRegistry();
    auto it = registry.byType.find(std::type_index(type));
    return it == registry.byType.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::Types() {
    std::vector<const ComponentType*> types;
    for (const auto& type : TheRegistry().types) types.push_back(type.get());
    return types;
}

std::string ComponentTypeName(const std::type_info& type) {
    const ComponentType* registered = ComponentRegistry::Find(type);
    return registered ? registered->name : type.name();
}

}  // namespace engine
