#pragma once
// The component types templates may name, each with a factory and its authored fields:
//
//   ComponentRegistry::RegisterEnum<VehicleType>({{"CAR", VehicleType::CAR}, ...});
//   ComponentRegistry::Register<PlayerControl>("PlayerControl")
//       .Field("carSpeed", &PlayerControl::carSpeed)
//       .Field("_player", &PlayerControl::_player);
//
// Registering also teaches Instantiate to point the registered reference fields of a copy
// at the copies of their targets. Registrations are made on the main thread at start-up:
// each component class registers itself in a static RegisterFields() beside its other
// members, and each folder's Register...Components() calls those of its own classes.

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/templates/field_samples.h"
#include "engine/templates/field_source.h"
#include "engine/templates/reflected_field.h"

namespace engine {

struct ReflectedField {
    std::string name;
    std::function<void(Component&, const FieldSource&)> read;
    // Empty for fields without references.
    std::function<void(Component&, const CloneMap&)> remap;
    // For the check that copies keep every field (field_samples.h): gives the field a
    // value other than the one it holds, and tells whether a copy holds the original's.
    std::function<void(Component&, SampleTargets&)> setSample;
    std::function<bool(const Component& original, const Component& copy, const CloneMap& map)> sameAfterCopy;
};

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<ReflectedField> fields;

    const ReflectedField* FindField(std::string_view fieldName) const;
};

// std::invalid_argument when key is taken by another field or by the template format.
void CheckNewFieldKey(const ComponentType& type, const std::string& key);

template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(ComponentType& type) : type_(&type) {}

    // A field set from templates under key; member may belong to a base class of T.
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    ComponentRegistration& Field(std::string key, F C::*member) {
        CheckNewFieldKey(*type_, key);
        ReflectedField field;
        field.name = std::move(key);
        field.read = [member](Component& component, const FieldSource& source) {
            ReadField(source, static_cast<T&>(component).*member);
        };
        if constexpr (HoldsReferences<F>()) {
            field.remap = [member](Component& component, const CloneMap& map) {
                RemapField(static_cast<T&>(component).*member, map);
            };
        }
        field.setSample = [member](Component& component, SampleTargets& targets) {
            SetSample(static_cast<T&>(component).*member, targets);
        };
        field.sameAfterCopy = [member](const Component& original, const Component& copy, const CloneMap& map) {
            return SameAfterCopy(static_cast<const T&>(original).*member, static_cast<const T&>(copy).*member, map);
        };
        type_->fields.push_back(std::move(field));
        return *this;
    }

    // A field of a settings group held by the component (a particle system's modules),
    // under a key that names both: .Field("main.duration", &ParticleSystem::main,
    // &ParticleSystem::MainModule::duration).
    template <class F, class G, class C>
        requires std::is_base_of_v<C, T>
    ComponentRegistration& Field(std::string key, G C::*group, F G::*member) {
        CheckNewFieldKey(*type_, key);
        ReflectedField field;
        field.name = std::move(key);
        field.read = [group, member](Component& component, const FieldSource& source) {
            ReadField(source, (static_cast<T&>(component).*group).*member);
        };
        if constexpr (HoldsReferences<F>()) {
            field.remap = [group, member](Component& component, const CloneMap& map) {
                RemapField((static_cast<T&>(component).*group).*member, map);
            };
        }
        field.setSample = [group, member](Component& component, SampleTargets& targets) {
            SetSample((static_cast<T&>(component).*group).*member, targets);
        };
        field.sameAfterCopy = [group, member](const Component& original, const Component& copy, const CloneMap& map) {
            return SameAfterCopy((static_cast<const T&>(original).*group).*member,
                                 (static_cast<const T&>(copy).*group).*member, map);
        };
        type_->fields.push_back(std::move(field));
        return *this;
    }

    // A field set through the component's setter, for components that check or act on
    // a change, and read back through its getter; a value the setter refuses fails at the
    // field's place in the template.
    template <class G, class V, class C, class D>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<D, T>
    ComponentRegistration& Property(std::string key, G (C::*getter)() const, void (D::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        static_assert(std::is_convertible_v<G, Value>, "the getter gives what the setter takes");
        CheckNewFieldKey(*type_, key);
        ReflectedField field;
        field.name = std::move(key);
        field.read = [setter](Component& component, const FieldSource& source) {
            Value value{};
            ReadField(source, value);
            try {
                (static_cast<T&>(component).*setter)(value);
            } catch (const std::invalid_argument& refused) {
                source.Fail(refused.what());
            }
        };
        field.setSample = [getter, setter](Component& component, SampleTargets& targets) {
            T& typed = static_cast<T&>(component);
            Value value = (typed.*getter)();
            SetSample(value, targets);
            (typed.*setter)(value);
        };
        field.sameAfterCopy = [getter](const Component& original, const Component& copy, const CloneMap& map) {
            return SameAfterCopy<Value>((static_cast<const T&>(original).*getter)(),
                                        (static_cast<const T&>(copy).*getter)(), map);
        };
        type_->fields.push_back(std::move(field));
        return *this;
    }

private:
    ComponentType* type_;
};

class ComponentRegistry {
public:
    // Registers T under name and returns the builder of its fields. Registering the same
    // type under the same name again starts its field list afresh; a name taken by
    // another type, or a type registered under another name, is std::invalid_argument.
    template <class T>
    static ComponentRegistration<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only component types are registered");
        static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                      "a registered component is made by its default constructor and copied by Instantiate");
        ComponentType& type = Add(std::move(name), typeid(T),
                                  [] { return std::unique_ptr<Component>(GameObject::MakeComponent<T>()); });
        return ComponentRegistration<T>(type);
    }

    template <class E>
        requires std::is_enum_v<E>
    static void RegisterEnum(std::initializer_list<std::pair<std::string, E>> names) {
        EnumNames<E>::names.assign(names.begin(), names.end());
    }

    // Null when no type has this name.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // Every registered type, in the order of first registration.
    static std::vector<const ComponentType*> Types();

private:
    static ComponentType& Add(std::string name, const std::type_info& type,
                              std::function<std::unique_ptr<Component>()> create);
};

}  // namespace engine
