// Turning Bullet's contact manifolds into trigger and contact messages. Only exact
// contact points count: a trigger pair overlaps while some point of this step has no
// separation, a solid pair touches while some point is within the contact offset.
// Bounding boxes that merely overlap say nothing.

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/collision_messenger.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Solid shapes count as touching from this gap on, so a resting contact does not flicker.
constexpr float kContactOffset = 0.01f;

// A collider without a body counts as standing still, so a hit against the fixed scenery still
// gets a relative velocity from the moving side alone.
btVector3 VelocityOf(const ColliderEntry& entry) {
    return entry.body ? entry.body->velocityBeforeStep : btVector3(0, 0, 0);
}

// The entry's own object wins; an entry without one must belong to a body, because body is then
// dereferenced unchecked.
const btCollisionObject* ObjectOf(const ColliderEntry& entry) {
    return entry.object ? entry.object.get() : entry.body->body.get();
}

// The velocity is the other side's minus self's: with self at 3 and other at -2 along x, self sees
// -5 and the other side sees 5. The contacts list starts empty and AddContact fills it.
Collision CollisionSeenBy(const ColliderEntry& self, const ColliderEntry& other) {
    Collision collision;
    collision.collider = other.collider;
    collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
    collision.relativeVelocity = FromBullet(VelocityOf(other) - VelocityOf(self));
    return collision;
}

// Stores one point twice, once for each side, placed midway between the two surface points. Each
// side's normal points towards that side, so the two copies differ in sign as well as in collider
// order.
void AddContact(PendingCollision& pending, const btManifoldPoint& point, bool aIsBody0) {
    const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
    // Bullet's normal points from the manifold's second object to its first.
    const Vector3 towardsBody0 = FromBullet(point.m_normalWorldOnB);
    // If Bullet's normal is (0, 1, 0) and A is the manifold's second object, A gets (0, -1, 0) and
    // B gets (0, 1, 0).
    const Vector3 towardsA = aIsBody0 ? towardsBody0 : -towardsBody0;
    const float separation = point.getDistance();
    // The crossing is intended: a side's Collision names the collider it hit, so forB holds A and
    // forA holds B.
    Collider* a = pending.forB.collider;
    Collider* b = pending.forA.collider;
    pending.forA.contacts.push_back({at, towardsA, separation, a, b});
    pending.forB.contacts.push_back({at, -towardsA, separation, b, a});
}

}  // namespace

// A pair whose collider or entry is gone is not asleep, so CollectContacts lets it end instead of
// keeping it alive.
bool WorldState::BothAsleep(const PairState& pair) const {
    const Collider* a = pair.a.Get();
    const Collider* b = pair.b.Get();
    if (!a || !b || !a->entry_ || !b->entry_) return false;
    return !ObjectOf(*a->entry_)->isActive() && !ObjectOf(*b->entry_)->isActive();
}

// Works in two passes: the first opens or refreshes a pair for each point that counts, the second
// ends the pairs no point refreshed. seenStep equal to stepCount is the mark between them, so
// stepCount must change between calls or stale pairs would look fresh. Messages are only queued
// here; SendMessages delivers them.
void WorldState::CollectContacts() {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // The point's index goes along with the object because one body can carry several
            // colliders.
            ColliderEntry* entry0 = Resolve(manifold->getBody0(), point.m_index0);
            ColliderEntry* entry1 = Resolve(manifold->getBody1(), point.m_index1);
            if (!entry0 || !entry1 || entry0 == entry1) continue;
            const bool trigger = entry0->collider->isTrigger() || entry1->collider->isTrigger();
            // A gap of 0.005 counts for a solid pair but not for a trigger pair; a gap of exactly
            // 0 counts for both.
            if (point.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;

            // The lower id becomes A, so colliders 7 and 3 give A = 3 and B = 7 whichever way
            // round the manifold lists them, and both orders reach the same pair.
            const bool zeroIsA = entry0->id < entry1->id;
            ColliderEntry& a = zeroIsA ? *entry0 : *entry1;
            ColliderEntry& b = zeroIsA ? *entry1 : *entry0;
            const uint64_t key = PairKey(a.id, b.id);
            auto [it, inserted] = pairs.try_emplace(key);
            PairState& pair = it->second;
            if (inserted) {
                pair.a = a.collider;
                pair.b = b.collider;
                pair.idA = a.id;
                pair.idB = b.id;
                pair.trigger = trigger;
                pair.seenStep = stepCount;
                if (trigger) {
                    messages.push_back({PendingMessage::Kind::TriggerEnter, key, pair.a, pair.b, -1});
                } else {
                    // An index, not a pointer, since collisions may reallocate as later pairs are
                    // pushed.
                    pair.pendingCollision = static_cast<int>(collisions.size());
                    collisions.push_back({CollisionSeenBy(a, b), CollisionSeenBy(b, a)});
                    messages.push_back({PendingMessage::Kind::CollisionEnter, key, pair.a, pair.b,
                                        pair.pendingCollision});
                }
            } else if (pair.seenStep != stepCount) {
                // Reached by the first point of a later step; further points in that step skip
                // both branches, so a trigger pair queues one stay at most. The old index must go,
                // as it refers to a list SendMessages has since cleared.
                pair.seenStep = stepCount;
                pair.pendingCollision = -1;
                if (pair.trigger) messages.push_back({PendingMessage::Kind::TriggerStay, key, pair.a, pair.b, -1});
            }
            // The index stays set for the whole step that opened the pair, so all its counted
            // points join the one enter message, even from several manifolds.
            if (pair.pendingCollision >= 0) {
                AddContact(collisions[static_cast<size_t>(pair.pendingCollision)], point, zeroIsA);
            }
        }
        // A trigger's points are only good for the step that found them: kept, a point
        // from where a body came in would read as deep inside long after it left.
        if (manifold->getBody0()->hasContactResponse() && manifold->getBody1()->hasContactResponse()) continue;
        manifold->clearManifold();
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
        PairState& pair = it->second;
        if (pair.seenStep != stepCount && BothAsleep(pair)) {
            // Bullet skips two sleepers: what touched when they fell asleep still does.
            pair.seenStep = stepCount;
            if (pair.trigger) messages.push_back({PendingMessage::Kind::TriggerStay, it->first, pair.a, pair.b, -1});
        }
        if (pair.seenStep == stepCount) {
            ++it;
            continue;
        }
        // A solid pair ends without a message. The exit message holds its own references to the
        // colliders, since the pair is erased next.
        if (it->second.trigger) {
            messages.push_back({PendingMessage::Kind::TriggerExit, it->first, it->second.a, it->second.b, -1});
        }
        it = pairs.erase(it);
    }
}

// Delivers the queue in order, telling A and then B about each message, and then empties it for
// the next step.
void WorldState::SendMessages() {
    using Kind = PendingMessage::Kind;
    // A hook may disable a collider: its pairs end at once and their remaining
    // messages of this step are dropped.
    auto live = [this](const PendingMessage& m) {
        // An exit is exempt from the pair check because CollectContacts has already erased its
        // pair.
        return m.a && m.b && (m.kind == Kind::TriggerExit || pairs.contains(m.key));
    };
    for (size_t i = 0; i < messages.size(); ++i) {
        // The index and this copy stay usable even if a hook causes the queue to grow and
        // reallocate.
        const PendingMessage message = messages[i];
        for (int side = 0; side < 2; ++side) {
            // Checked again before the second side, as the first side's hook may have ended the
            // pair or destroyed a collider.
            if (!live(message)) break;
            Collider& self = side == 0 ? *message.a : *message.b;
            Collider& other = side == 0 ? *message.b : *message.a;
            switch (message.kind) {
                case Kind::TriggerEnter: CollisionMessenger::TriggerEnter(self, other); break;
                case Kind::TriggerStay: CollisionMessenger::TriggerStay(self, other); break;
                case Kind::TriggerExit: {
                    Rigidbody* body = self.attachedRigidbody();
                    CollisionMessenger::TriggerExit(self, body ? body->gameObject() : nullptr, other);
                    break;
                }
                case Kind::CollisionEnter: {
                    const PendingCollision& pending = collisions[static_cast<size_t>(message.collision)];
                    CollisionMessenger::CollisionEnter(self, side == 0 ? pending.forA : pending.forB);
                    break;
                }
            }
        }
    }
    messages.clear();
    collisions.clear();
}

// Ends the pairs of one collider right away and tells both sides of each trigger pair, without
// going through the queue. The caller passes bodyObject, so the collider's own body is not looked
// up here.
void WorldState::EndPairsOf(uint32_t id, Collider& collider, GameObject* bodyObject) {
    // Pairs are erased first and hooks called afterwards, since a hook that changes pairs would
    // break the iteration. References are kept because one hook may destroy a collider still
    // waiting its turn.
    std::vector<Ref<Collider>> others;
    for (auto it = pairs.begin(); it != pairs.end();) {
        const PairState& pair = it->second;
        if (pair.idA != id && pair.idB != id) {
            ++it;
            continue;
        }
        if (pair.trigger) others.push_back(pair.idA == id ? pair.b : pair.a);
        it = pairs.erase(it);
    }
    for (const Ref<Collider>& ref : others) {
        Collider* other = ref.Get();
        if (!other) continue;
        Rigidbody* otherBody = other->attachedRigidbody();
        CollisionMessenger::TriggerExit(*other, otherBody ? otherBody->gameObject() : nullptr, collider);
        CollisionMessenger::TriggerExit(collider, bodyObject, *other);
    }
}

}  // namespace engine
