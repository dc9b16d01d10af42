/*
 * Delivers physics messages to the components of a collider's own object, then to those of its
 * body's object. Each public method pairs a hook flag with its callback and leaves the walk to
 * Send. Enter and stay look the body up at delivery, whereas exit is given the object, since the
 * collider may have left that body by then.
 */
#include "engine/physics/internal/collision_messenger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

GameObject* BodyObjectOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : nullptr;
}

}  // namespace

template <class Call>
void CollisionMessenger::Send(Collider& self, GameObject* bodyObject, MessageHook hook, Call call) {
    auto send_to = [&call, hook](GameObject* object) {
        if (!object) return;
        // Hooks may add components or deactivate the object while the message goes round.
        const auto& components = object->components();
        // Indexing with a fresh size check survives the list growing, where iterators could
        // dangle.
        for (size_t i = 0; i < components.size() && object->activeInHierarchy(); ++i) {
            Component& component = *components[i];
            // A component made without MakeComponent may listen to anything.
            const ComponentClass* type = component.componentClass_;
            if (type && !(type->hooks & hook)) continue;
            if (!component.destroyPending()) call(component);
        }
    };
    GameObject* own = self.gameObject();
    send_to(own);
    // A body on the collider's own object is skipped here, so its components are not called twice;
    // a null one is ignored by send_to.
    if (bodyObject != own) send_to(bodyObject);
}

void CollisionMessenger::TriggerEnter(Collider& self, Collider& other) {
    Send(self, BodyObjectOf(self), kTriggerEnterHook, [&other](Component& c) { c.OnTriggerEnter(other); });
}

void CollisionMessenger::TriggerStay(Collider& self, Collider& other) {
    Send(self, BodyObjectOf(self), kTriggerStayHook, [&other](Component& c) { c.OnTriggerStay(other); });
}

void CollisionMessenger::TriggerExit(Collider& self, GameObject* bodyObject, Collider& other) {
    Send(self, bodyObject, kTriggerExitHook, [&other](Component& c) { c.OnTriggerExit(other); });
}

void CollisionMessenger::CollisionEnter(Collider& self, const Collision& collision) {
    Send(self, BodyObjectOf(self), kCollisionEnterHook, [&collision](Component& c) { c.OnCollisionEnter(collision); });
}

}  // namespace engine
