#pragma once
// Internal to engine/physics: delivers trigger and contact messages to every component
// of a collider's object and of the object holding its rigid body.

#include "engine/core/component_class.h"

namespace engine {

class Collider;
class Collision;
class GameObject;

class CollisionMessenger {
public:
    static void TriggerEnter(Collider& self, Collider& other);
    static void TriggerStay(Collider& self, Collider& other);
    // bodyObject: the object of the rigid body self belonged to when the pair ended.
    static void TriggerExit(Collider& self, GameObject* bodyObject, Collider& other);
    static void CollisionEnter(Collider& self, const Collision& collision);

private:
    template <class Call>
    static void Send(Collider& self, GameObject* bodyObject, MessageHook hook, Call call);
};

}  // namespace engine
