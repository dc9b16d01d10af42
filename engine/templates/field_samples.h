#pragma once
// Sample values for reflected fields, and whether a copy kept a field's value: what lets
// one test check, for every registered component type, that Instantiate's copy keeps every
// authored field. A sample differs from the field's current value; the references in it
// point at targets the caller supplies (objects and components inside the hierarchy being
// copied, or resources).
//
// Handled: every field type reflected_field.h reads, and, as members of records, unsigned
// integers and shared immutable values (std::shared_ptr<const T>, an audio clip). A record
// or value type that templates read with its own ReadTemplateValue names the members it
// is made of beside it, so that samples and comparisons go member by member:
//
//   inline auto TemplateMembers(ParticleBurst& burst) { return std::tie(burst.time, burst.count); }

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/templates/reflected_field.h"

namespace engine {

// What sample values are made of; the caller (a test) decides where targets live.
class SampleTargets {
public:
    // A number in (0, 1) that the previous calls did not give.
    virtual float NextFraction() = 0;
    // A new object inside the hierarchy being copied.
    virtual GameObject& TargetObject() = 0;
    // A component inside that hierarchy for which accepts holds, on an object of its own;
    // make gives one of the wanted type itself, and is empty when that type is abstract.
    virtual Component& TargetComponent(const std::function<bool(const Component&)>& accepts,
                                       const std::function<std::unique_ptr<Component>()>& make) = 0;
    // A resource (outside the hierarchy) for which accepts holds.
    virtual Object& TargetResource(const std::function<bool(const Object&)>& accepts) = 0;
    // A shared immutable value of this type.
    virtual std::shared_ptr<const void> SharedValue(const std::type_info& type) = 0;

protected:
    ~SampleTargets() = default;
};

template <class F>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<const T>> : std::true_type {};

template <class F>
concept HasTemplateMembers = requires(F& value) { TemplateMembers(value); };

template <class E>
E OtherEnumValue(E current) {
    for (const auto& [name, value] : EnumNames<E>::names) {
        if (value != current) return value;
    }
    // No other named value: the next one of the underlying type.
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(current) + 1);
}

inline float OtherFraction(float current, SampleTargets& targets) {
    float fraction = targets.NextFraction();
    while (fraction == current) fraction = targets.NextFraction();
    return fraction;
}

template <class T>
void SetSampleReference(Ref<T>& out, SampleTargets& targets) {
    if constexpr (std::is_same_v<T, GameObject>) {
        out = &targets.TargetObject();
    } else if constexpr (std::is_base_of_v<Component, T>) {
        std::function<std::unique_ptr<Component>()> make;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            make = [] { return std::unique_ptr<Component>(GameObject::MakeComponent<T>()); };
        }
        Component& target = targets.TargetComponent(
            [](const Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }, make);
        out = dynamic_cast<T*>(&target);
    } else {
        Object& target = targets.TargetResource(
            [](const Object& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; });
        out = dynamic_cast<T*>(&target);
    }
}

// Gives value a sample that differs from what it holds.
template <class F>
void SetSample(F& value, SampleTargets& targets) {
    if constexpr (std::is_same_v<F, bool>) {
        value = !value;
    } else if constexpr (std::is_integral_v<F>) {
        value = static_cast<F>(value + 1);
    } else if constexpr (std::is_floating_point_v<F>) {
        value = static_cast<F>(OtherFraction(static_cast<float>(value), targets));
    } else if constexpr (std::is_same_v<F, std::string>) {
        value += "~";
    } else if constexpr (std::is_enum_v<F>) {
        value = OtherEnumValue(value);
    } else if constexpr (std::is_same_v<F, Vector2> || std::is_same_v<F, Vector3> || std::is_same_v<F, Vector4>) {
        for (int i = 0; i < F::length(); ++i) value[i] = OtherFraction(value[i], targets);
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        const Quaternion before = value;
        while (value == before) {
            const float x = targets.NextFraction(), y = targets.NextFraction(), z = targets.NextFraction();
            value = glm::normalize(Quaternion{1, x, y, z});
        }
    } else if constexpr (std::is_same_v<F, Color>) {
        value = Color{OtherFraction(value.r, targets), OtherFraction(value.g, targets), OtherFraction(value.b, targets),
                      OtherFraction(value.a, targets)};
    } else if constexpr (IsRef<F>::value) {
        SetSampleReference(value, targets);
    } else if constexpr (IsSharedPtr<F>::value) {
        using Shared = typename F::element_type;
        value = std::static_pointer_cast<Shared>(targets.SharedValue(typeid(std::remove_const_t<Shared>)));
    } else if constexpr (HasTemplateMembers<F>) {
        std::apply([&targets](auto&... members) { (SetSample(members, targets), ...); }, TemplateMembers(value));
    } else if constexpr (IsVector<F>::value) {
        typename F::value_type element{};
        SetSample(element, targets);
        value.push_back(element);
    } else {
        static_assert(kAlwaysFalse<F>, "this field type has no sample: give it a TemplateMembers view");
    }
}

// Whether copy holds original's value, a reference pointing at the copy of its target when
// the target was copied too (and at the target itself otherwise).
template <class F>
bool SameAfterCopy(const F& original, const F& copy, const CloneMap& map) {
    if constexpr (IsRef<F>::value) {
        auto* target = original.Get();
        return copy.Get() == (target ? map.Map(target) : nullptr);
    } else if constexpr (HasTemplateMembers<F>) {
        // The members view is written for values that samples change; comparing only reads.
        const auto originals = TemplateMembers(const_cast<F&>(original));
        const auto copies = TemplateMembers(const_cast<F&>(copy));
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return (SameAfterCopy(std::get<I>(originals), std::get<I>(copies), map) && ...);
        }(std::make_index_sequence<std::tuple_size_v<std::remove_const_t<decltype(originals)>>>{});
    } else if constexpr (IsVector<F>::value) {
        if (original.size() != copy.size()) return false;
        for (size_t i = 0; i < original.size(); ++i) {
            if (!SameAfterCopy<typename F::value_type>(original[i], copy[i], map)) return false;
        }
        return true;
    } else {
        return original == copy;
    }
}

}  // namespace engine
