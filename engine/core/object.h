#pragma once
// Base of everything that lives in a scene (objects and their components), and the weak
// handle that game code keeps to them: a Ref reads as null once its target is destroyed,
// so "the opponent is gone" is simply `if (!opponent)`.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/errors.h"

namespace engine {

// Shared between an object and every handle to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, like a pointer
    Ref(T* target)          // NOLINT: so does a raw pointer to a live object
        : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)  // NOLINT: upcasts are implicit
        : Ref(other.Get()) {}

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) throw NullReferenceException("The object has been destroyed or was never set.");
        return target;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
