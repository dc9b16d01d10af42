/*
 * Gives each engine a physics world on first use, lets the engine's step hook own it and advances
 * it by one step per call. The Bullet objects and bookkeeping live in WorldState; the methods here
 * check arguments, skip objects that have not joined and pass the work on. A non-null entry_ marks
 * a collider or rigid body as part of a world. Filter changes reach Bullet by putting the affected
 * entries back in. Step takes in transform changes first and sends messages last.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/digest.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// A lookup record that owns neither side. The world's destructor takes it out again.
struct Installed {
    const Engine* engine;
    PhysicsWorld* world;
};

std::vector<Installed>& Worlds() {
    static std::vector<Installed> worlds;
    return worlds;
}

void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range(std::string(name) + ": " + std::to_string(layer) + " is outside 0..31");
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>()) { state_->owner = this; }

PhysicsWorld::~PhysicsWorld() {
    // Must happen even when nothing else is left: a later engine at the same address would
    // otherwise be given this dead world.
    std::erase_if(Worlds(), [this](const Installed& installed) { return installed.world == this; });
    // The scenes close before the engine lets go of its world; anything still here was
    // left by objects that outlived their engine, and forgets the world.
    for (auto& [id, entry] : state_->colliders) {
        // The watch refers to the entry, which dies with state_, so it has to go before the entry
        // does. Clearing entry_ then makes the collider's later calls skip the world.
        PlacementWatch::Remove(entry->collider->transform(), *entry);
        entry->collider->entry_ = nullptr;
    }
    for (auto& [rigidbody, entry] : state_->bodies) {
        PlacementWatch::Remove(entry->rigidbody->transform(), *entry);
        entry->rigidbody->entry_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Of(Engine::Current()); }

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    for (const Installed& installed : Worlds()) {
        if (installed.engine == &engine) return *installed.world;
    }
    // The step hook owns the world, so it lives exactly as long as the engine's hooks,
    // which outlast its scenes.
    std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
    // Only a raw pointer is stored. The shared pointer captured by the hook below keeps the world
    // alive after this function returns.
    Worlds().push_back({&engine, world.get()});
    engine.AddPhysicsStepHook([world](double dt) { world->Step(dt); });
    return *world;
}

Vector3 PhysicsWorld::gravity() const { return state_->gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    state_->gravity = gravity;
    state_->world.setGravity(ToBullet(gravity));
    // Bodies keep the gravity they were given; those that use it get the new one.
    for (BodyEntry* body : state_->bodyList) {
        if (body->rigidbody->useGravity() && !body->body->isStaticOrKinematicObject()) {
            body->body->setGravity(ToBullet(gravity));
            // A sleeping body would not react to the new gravity until something else woke it.
            body->body->activate(true);
        }
    }
}

bool PhysicsWorld::queriesHitTriggers() const { return state_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { state_->queriesHitTriggers = hit; }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    // Both layers are checked by now, and an unchanged setting saves taking everything out and
    // back in.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    // Bit n of a row says whether that layer collides with layer n. Ignoring layer 3 turns 0xF
    // into 0x7, and allowing it again restores 0xF. Both rows are written to keep the matrix
    // symmetric.
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? row & ~(1u << bit) : row | (1u << bit); };
    set(state_->collides[static_cast<size_t>(layer1)], layer2);
    set(state_->collides[static_cast<size_t>(layer2)], layer1);
    // Everything on either layer is put back in with its new filter.
    std::vector<ColliderEntry*> standalone;
    // Both lists are filled before anything is put back, so no re-insertion runs during the walk
    // over the colliders. A body with three matching colliders is listed, and rebuilt, once.
    std::vector<BodyEntry*> bodies;
    for (auto& [id, entry] : state_->colliders) {
        if (entry->layer != layer1 && entry->layer != layer2) continue;
        if (entry->object) {
            standalone.push_back(entry.get());
        } else if (entry->body && std::find(bodies.begin(), bodies.end(), entry->body) == bodies.end()) {
            bodies.push_back(entry->body);
        }
    }
    for (ColliderEntry* entry : standalone) state_->Refilter(*entry);
    for (BodyEntry* body : bodies) state_->RebuildBody(*body);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return !state_->LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    if (!collider1.entry_) throw std::invalid_argument("collider1: it is not enabled on an active object");
    if (!collider2.entry_) throw std::invalid_argument("collider2: it is not enabled on an active object");
    if (&collider1 == &collider2) return;
    const uint64_t key = WorldState::PairKey(collider1.entry_->id, collider2.entry_->id);
    // insert reports false for a pair that is already ignored, and erase returns 0 for one that
    // was not. Either way nothing changed, and the collider need not be re-added.
    if (ignore ? !state_->ignoredPairs.insert(key).second : state_->ignoredPairs.erase(key) == 0) return;
    // Re-adding one side drops the pair's contacts, or lets Bullet find the pair again.
    state_->Refilter(*collider1.entry_);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const {
    // The choice is kept by entry id, so a collider without an entry has none and the answer is
    // false.
    if (!collider1.entry_ || !collider2.entry_) return false;
    return state_->ignoredPairs.contains(WorldState::PairKey(collider1.entry_->id, collider2.entry_->id));
}

void PhysicsWorld::MarkStatic(GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>()) {
        if (collider->entry_) collider->entry_->markedStatic = true;
    }
    if (auto* rigidbody = object.GetComponent<Rigidbody>(); rigidbody && rigidbody->entry_) {
        // The flags on the colliders and the body are set before the rebuild, so it runs with all
        // of them in place.
        rigidbody->entry_->markedStatic = true;
        state_->RebuildBody(*rigidbody->entry_);
    }
}

void PhysicsWorld::SyncTransforms() { state_->SyncTransforms(); }

void PhysicsWorld::Step(double dt) {
    WorldState& s = *state_;
    ++s.stepCount;
    s.SyncTransforms();
    s.SettleSleepers();
    // Taken after the sync and before the solver changes the velocities, so it holds the speed
    // with which bodies enter their contacts.
    for (BodyEntry* body : s.bodyList) body->velocityBeforeStep = body->body->getLinearVelocity();
    // Zero substeps makes Bullet advance by exactly dt in a single step, with no time carried
    // over: 0.02 in is 0.02 simulated.
    s.world.stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    s.WriteBackBodies();
    s.CollectContacts();
    // Comes last, so that handlers run when the bodies are written back and the contacts are
    // complete.
    s.SendMessages();
}

size_t PhysicsWorld::colliderCount() const { return state_->colliders.size(); }
void PhysicsWorld::AddBodiesTo(Digest& digest) const {
    digest.Add(state_->bodyList.size());
    // Walks the list, not the map, because a digest depends on order. The count goes in first.
    for (const BodyEntry* body : state_->bodyList) {
        const Rigidbody& rigidbody = *body->rigidbody;
        digest.Add(rigidbody.position());
        digest.Add(rigidbody.rotation());
        digest.Add(rigidbody.velocity());
        digest.Add(rigidbody.angularVelocity());
    }
}

size_t PhysicsWorld::bodyCount() const { return state_->bodies.size(); }

void PhysicsWorld::Add(Collider& collider) {
    // Adding twice is harmless: a collider that already has an entry is left alone.
    if (!collider.entry_) state_->AddCollider(collider);
}

void PhysicsWorld::Remove(Collider& collider) { state_->RemoveCollider(collider); }

void PhysicsWorld::Rebuild(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    // The same entry is detached and attached again, so pointers to it stay valid.
    state_->Detach(*entry);
    state_->Attach(*entry);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (!body.entry_) state_->AddBody(body);
}

void PhysicsWorld::Remove(Rigidbody& body) { state_->RemoveBody(body); }

void PhysicsWorld::Rebuild(Rigidbody& body) {
    if (body.entry_) state_->RebuildBody(*body.entry_);
}

}  // namespace engine
