#pragma once
// How each kind of reflected field is read from a template and fixed up after a copy.
// Supported: int, float, double, bool, std::string, registered enums (by name), Vector2/3/4,
// Quaternion, Color, Ref<GameObject>, Ref<T> of a component type, Ref<T> of another
// resource type (TextAsset), std::vector of any of these, and any type F for which a
// ReadTemplateValue(const FieldSource&, F&) is found beside F (an authored curve).

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/templates/field_source.h"

namespace engine {

// The names of an enum's values in templates; filled by ComponentRegistry::RegisterEnum.
template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> names;
};

// The registered name of a component type, or its compiler name when not registered.
std::string ComponentTypeName(const std::type_info& type);

template <class F>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class F>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// Whether a field holds references that Instantiate has to point at the copies.
template <class F>
constexpr bool HoldsReferences() {
    if constexpr (IsRef<F>::value) {
        return true;
    } else if constexpr (IsVector<F>::value) {
        return HoldsReferences<typename F::value_type>();
    } else {
        return false;
    }
}

template <class F>
inline constexpr bool kAlwaysFalse = false;

template <class E>
E ReadEnum(const FieldSource& source) {
    const auto& names = EnumNames<E>::names;
    if (names.empty()) source.Fail("no value names are registered for this field's enum type");
    const std::string text = source.ReadString();
    std::string known;
    for (const auto& [name, value] : names) {
        if (name == text) return value;
        known += (known.empty() ? "" : ", ") + name;
    }
    source.Fail("unknown value \"" + text + "\" (expected one of " + known + ")");
}

template <class T>
void ReadReference(const FieldSource& source, Ref<T>& out) {
    out = nullptr;
    if (source.IsNull()) return;
    if constexpr (std::is_same_v<T, GameObject>) {
        source.ReadObjectReference([&out](GameObject& target) {
            out = &target;
            return std::string();
        });
    } else if constexpr (std::is_base_of_v<Component, T>) {
        source.ReadObjectReference([&out](GameObject& target) {
            T* component = target.GetComponent<T>();
            if (!component) {
                return "the object \"" + target.name() + "\" has no " + ComponentTypeName(typeid(T)) +
                       " component";
            }
            out = component;
            return std::string();
        });
    } else {
        static_assert(std::is_base_of_v<Object, T>, "a Ref field refers to an engine object type");
        Object& resource = source.ReadResourceReference();
        T* typed = dynamic_cast<T*>(&resource);
        if (!typed) source.Fail("the referenced resource is not of the field's type");
        out = typed;
    }
}

template <class F>
void ReadField(const FieldSource& source, F& out) {
    if constexpr (std::is_same_v<F, bool>) {
        out = source.ReadBool();
    } else if constexpr (std::is_same_v<F, int>) {
        out = source.ReadInt();
    } else if constexpr (std::is_same_v<F, float>) {
        out = source.ReadFloat();
    } else if constexpr (std::is_same_v<F, double>) {
        out = source.ReadDouble();
    } else if constexpr (std::is_same_v<F, std::string>) {
        out = source.ReadString();
    } else if constexpr (std::is_enum_v<F>) {
        out = ReadEnum<F>(source);
    } else if constexpr (std::is_same_v<F, Vector2>) {
        out = source.ReadVector2();
    } else if constexpr (std::is_same_v<F, Vector3>) {
        out = source.ReadVector3();
    } else if constexpr (std::is_same_v<F, Vector4>) {
        out = source.ReadVector4();
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        out = source.ReadQuaternion();
    } else if constexpr (std::is_same_v<F, Color>) {
        out = source.ReadColor();
    } else if constexpr (IsRef<F>::value) {
        ReadReference(source, out);
    } else if constexpr (requires { ReadTemplateValue(source, out); }) {
        ReadTemplateValue(source, out);
    } else if constexpr (IsVector<F>::value) {
        // Sized first: references fill their slots in place once the tree is built.
        const size_t count = source.ArraySize();
        out.assign(count, typename F::value_type{});
        for (size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<typename F::value_type, bool>) {
                out[i] = source.Element(i).ReadBool();
            } else {
                ReadField(source.Element(i), out[i]);
            }
        }
    } else {
        static_assert(kAlwaysFalse<F>, "this field type cannot be read from a template");
    }
}

template <class F>
void RemapField(F& field, const CloneMap& map) {
    if constexpr (IsRef<F>::value) {
        map.Remap(field);
    } else if constexpr (IsVector<F>::value) {
        for (auto& element : field) RemapField(element, map);
    }
}

}  // namespace engine
