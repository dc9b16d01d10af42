#pragma once
// While Instantiate copies a hierarchy: which copy stands for which original, so that
// references inside the copied hierarchy can be pointed at the copies.

#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of original, or original itself when it lies outside the copied hierarchy.
    template <class T>
    T* Map(T* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? original : dynamic_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.Get()) ref = Map(target);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine

namespace engine {

class Component;

// Fixes up the reflected reference fields of a copied component; installed by the
// component registry, so that Instantiate needs no knowledge of reflected types.
using ReflectedReferenceRemapper = void (*)(Component& copy, const CloneMap& map);
void SetReflectedReferenceRemapper(ReflectedReferenceRemapper remapper);
ReflectedReferenceRemapper GetReflectedReferenceRemapper();

}  // namespace engine
