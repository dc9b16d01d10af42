#pragma once
// How a tweener reads and writes its value: through a getter/setter pair, or straight on
// a transform (no function-object call per step, which counts with thousands of tweens).

#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/game_object.h"

namespace engine {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

template <class T>
struct FunctionAccess {
    Getter<T> get;
    Setter<T> set;
    T Get() const { return get(); }
    void Set(const T& value) const { set(value); }
};

// A fixed start value and a callback for every value: tweens of a value no object holds.
struct CallbackAccess {
    float from;
    std::function<void(float)> onValue;
    float Get() const { return from; }
    void Set(float value) const { onValue(value); }
};

struct PositionAccess {
    Transform* t;
    Vector3 Get() const { return t->position(); }
    void Set(const Vector3& v) const { t->SetPosition(v); }
};

struct LocalPositionAccess {
    Transform* t;
    Vector3 Get() const { return t->localPosition(); }
    void Set(const Vector3& v) const { t->SetLocalPosition(v); }
};

struct LocalScaleAccess {
    Transform* t;
    Vector3 Get() const { return t->localScale(); }
    void Set(const Vector3& v) const { t->SetLocalScale(v); }
};

struct RotationAccess {
    Transform* t;
    Quaternion Get() const { return t->rotation(); }
    void Set(const Quaternion& q) const { t->SetRotation(q); }
};

struct LocalRotationAccess {
    Transform* t;
    Quaternion Get() const { return t->localRotation(); }
    void Set(const Quaternion& q) const { t->SetLocalRotation(q); }
};

// One axis of a vector: the other axes keep whatever they hold at each step.
template <class VectorAccess>
struct AxisAccess {
    VectorAccess vector;
    int axis;
    float Get() const { return vector.Get()[axis]; }
    void Set(float value) const {
        Vector3 v = vector.Get();
        v[axis] = value;
        vector.Set(v);
    }
};

}  // namespace engine
