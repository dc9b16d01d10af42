#pragma once
// Internal to engine/physics: the Bullet world behind a PhysicsWorld and its bookkeeping.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/internal/bullet_entries.h"
#include "engine/physics/internal/trigger_box_overlap.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class PhysicsWorld;
struct WorldState;

// Keeps Bullet from pairing objects that can never report anything or were told to
// ignore each other.
struct PairFilter final : btOverlapFilterCallback {
    WorldState* state = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's world, with the bounds split between the sync and the step: the sync updates
// the bounds of whatever it moves (static colliders, triggers on bodies, kinematic
// bodies), so the step updates only the bodies it moves itself.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

// Two colliders that touch (or overlap, for triggers) as of the last step.
struct PairState {
    Ref<Collider> a;  // the one with the smaller id
    Ref<Collider> b;
    uint32_t idA = 0;
    uint32_t idB = 0;
    bool trigger = false;
    uint64_t seenStep = 0;
    int pendingCollision = -1;  // index of this step's collision message while it gathers contacts
};

// A solid contact that began this step, as each side will read it.
struct PendingCollision {
    Collision forA;
    Collision forB;
};

// A message found by a step, sent once the step's bookkeeping is complete.
struct PendingMessage {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter } kind;
    uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
    int collision;
};

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    btDefaultCollisionConfiguration configuration;
    BoxBoxCreateFunc boxBoxAlgorithms;  // before the dispatcher that points at it
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    PhysicsWorld* owner = nullptr;

    std::unordered_map<uint32_t, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
    std::vector<ColliderEntry*> standalone;  // colliders with a collision object of their own
    std::vector<BodyEntry*> bodyList;
    std::unordered_set<uint64_t> ignoredPairs;
    std::unordered_map<uint64_t, PairState> pairs;
    std::array<uint32_t, kLayerCount> collides{};
    uint32_t nextId = 1;
    uint64_t stepCount = 0;
    // What moved since the last sync, in the order heard, and the sleepers awake for
    // this step (static colliders and still-held bodies that moved since the last).
    std::vector<ColliderEntry*> movedColliders;
    std::vector<BodyEntry*> movedBodies;
    std::vector<ColliderEntry*> awakeStatics;
    std::vector<BodyEntry*> awakeStillBodies;
    std::vector<ColliderEntry*> syncingColliders;  // kept between syncs for their storage
    std::vector<BodyEntry*> syncingBodies;
    bool queriesHitTriggers = true;
    Vector3 gravity{0, -9.81f, 0};
    std::vector<PendingMessage> messages;  // kept between steps for their storage
    std::vector<PendingCollision> collisions;

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
    }
    bool LayersCollide(int a, int b) const { return (collides[static_cast<size_t>(a)] >> b) & 1u; }
    // The rules every pair of shapes follows: layers, ignored pairs, one body's own shapes.
    bool ShapesMayTouch(const ColliderEntry& a, const ColliderEntry& b) const;
    // The collider a contact or query result on this object and child index stands for.
    static ColliderEntry* Resolve(const btCollisionObject* object, int childIndex);

    // --- membership (world_state.cpp) ---
    ColliderEntry& AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    BodyEntry& AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // The enabled rigid body nearest up the hierarchy from the collider, or null.
    BodyEntry* FindBody(const Collider& collider) const;
    // Places a collider: its own collision object, or a shape of its body.
    void Attach(ColliderEntry& entry, bool rebuildBody = true);
    void Detach(ColliderEntry& entry);
    // Rebuilds a body's shape, mass and flags and puts it back in the world.
    void RebuildBody(BodyEntry& body);
    // Puts a collider's object (or its body) back with fresh collision filters; Bullet
    // then finds its pairs again.
    void Refilter(ColliderEntry& entry);
    // Puts a collider's own object into Bullet with its layer's filter.
    void AddToWorld(ColliderEntry& entry);
    // Brings Bullet up to date with the transforms and layers of what moved since the
    // last sync. Steps and queries both call it; with nothing moved it costs nothing.
    void SyncTransforms();
    void ListMoved(ColliderEntry& entry, PlacementChange change);
    void ListMoved(BodyEntry& entry);
    void Unlist(ColliderEntry& entry);
    void Unlist(BodyEntry& entry);
    void WriteBackBodies();
    // A static collider or a still-held body moved or joined: it is tested against
    // sleepers at the next step.
    void WakeForStep(ColliderEntry& entry);
    void WakeForStep(BodyEntry& entry);
    // At the start of a step: what has not moved since the last one goes back to sleep
    // (a kinematic body after one still step, which brings Bullet's speed of it to zero).
    void SettleSleepers();

    // --- messages (world_events.cpp) ---
    void CollectContacts();
    void SendMessages();
    // Neither side was tested this step because both sleep.
    bool BothAsleep(const PairState& pair) const;
    // Ends every pair of a collider that left the world; trigger pairs hear their exits.
    // bodyObject: the object of the rigid body the collider moved with, or null.
    void EndPairsOf(uint32_t id, Collider& collider, GameObject* bodyObject);
};

}  // namespace engine
