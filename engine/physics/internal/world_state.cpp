/*
 * Keeps a Bullet world in step with the engine's colliders and rigidbodies. Solid colliders under
 * a rigidbody become shapes of that body, while triggers and colliders without a body get
 * collision objects of their own. Transform changes are only listed when they are heard;
 * SyncTransforms applies them to Bullet later, and WriteBackBodies carries simulated poses the
 * other way. User pointers and tags lead from Bullet's objects and shapes back to the entries,
 * which the pair filters depend on. Static and kinematic objects sleep except around the steps in
 * which they join or move.
 */
#include "engine/physics/internal/world_state.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/shape_factory.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

int FilterBits(uint32_t bits) { return static_cast<int>(bits); }  // Bullet keeps masks in ints

// Bullet calls this through a plain function pointer with no context, so the world is reached
// through the entry behind the shape. A shape without an entry is let through.
bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* a = static_cast<const ColliderEntry*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderEntry*>(shape1->getUserPointer());
    if (!a || !b) return true;
    return a->world->ShapesMayTouch(*a, *b);
}

// The tag must be read before the cast, as the user pointer holds one of two types. The result is
// null for a collider without a body, and the carrying body for a trigger that moves with one.
BodyEntry* OwnerBody(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyTag) return static_cast<BodyEntry*>(object->getUserPointer());
    return static_cast<ColliderEntry*>(object->getUserPointer())->body;
}

// The one collider an object stands for; null for a body of several shapes (whose
// shapes are then filtered one by one as Bullet pairs them).
const ColliderEntry* SingleCollider(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderTag) return static_cast<const ColliderEntry*>(object->getUserPointer());
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    // A lone child still wrapped in the compound gives null too, because Bullet then asks about
    // the child shape by itself. So does a body with no children.
    if (body->children.size() != 1 || object->getCollisionShape() == body->compound.get()) return nullptr;
    return body->children[0];
}

// Removes in constant time by moving the last item into the gap, so the list's order changes:
// taking b from a, b, c, d leaves a, d, c with d at index 1. The item must be in this list with
// its listIndex up to date; the last item simply overwrites itself.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    const size_t index = item->listIndex;
    list[index] = list.back();
    list[index]->listIndex = index;
    list.pop_back();
}

// Records the pose and scale the Bullet side is built from, which SyncTransforms later compares
// with the transform to tell what changed.
void ReadPose(ColliderEntry& entry) {
    const Transform& t = entry.collider->transform();
    entry.position = t.position();
    entry.rotation = t.rotation();
    entry.scale = t.lossyScale();
}

}  // namespace

// Only lists the change and leaves Bullet alone, so many moves between two syncs cost one update.
// A trigger carried by a body has both an object and a body, hence the object is asked about
// first.
void ColliderEntry::PlacementChanged(PlacementChange change) {
    // A solid shape of a body moves with the body's shape; the rest have objects of their own.
    if (object) {
        world->ListMoved(*this, change);
    } else if (body) {
        world->ListMoved(*body);
    }
}

void BodyEntry::PlacementChanged(PlacementChange) { world->ListMoved(*this); }

// Layer masks must agree in both directions. A body of several shapes carries the union of its
// shapes' layers, so passing here may still end in a refusal when the shapes are tested one by
// one.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
        return false;
    }
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const BodyEntry* body0 = OwnerBody(object0);
    const BodyEntry* body1 = OwnerBody(object1);
    // Two static colliders never report anything; a body's own shapes never meet.
    if (body0 == body1) return false;
    // With either side unknown the pair is let through, and ChildShapesMayTouch decides for each
    // child shape.
    const ColliderEntry* single0 = SingleCollider(object0);
    const ColliderEntry* single1 = SingleCollider(object1);
    return !single0 || !single1 || state->ShapesMayTouch(*single0, *single1);
}

// Refreshes active dynamic bodies only. Static and kinematic objects are skipped, so whatever
// moves one must call updateSingleAabb itself, as SyncTransforms does.
void DynamicsWorld::updateAabbs() {
    // In the order of Bullet's own list, so the broadphase meets the updates as it would.
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->isActive() && object->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
            !object->isStaticOrKinematicObject()) {
            updateSingleAabb(object);
        }
    }
}

WorldState::WorldState() {
    // The filter asks this world about pairs, so it needs the pointer before Bullet can call it.
    filter.state = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // A trigger box over the track's boxes asks only whether they overlap.
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxBoxAlgorithms);
    world.setGravity(ToBullet(gravity));
    const LayerTable& table = LayerTable::Active();
    // Each layer's mask is copied, to be looked up whenever an object is added to the world.
    for (int i = 0; i < kLayerCount; ++i) collides[static_cast<size_t>(i)] = table.CollisionMask(i);
    // These two callbacks are globals shared by every Bullet world in the process, which is why
    // the function holds no world of its own.
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

// Bullet holds plain pointers to these objects, so they leave its world while their entries still
// own them.
WorldState::~WorldState() {
    for (ColliderEntry* entry : standalone) world.removeCollisionObject(entry->object.get());
    for (BodyEntry* body : bodyList) world.removeRigidBody(body->body.get());
}

bool WorldState::ShapesMayTouch(const ColliderEntry& a, const ColliderEntry& b) const {
    // Equality also covers two colliders without a body, as null equals null: two static colliders
    // never touch.
    if (a.body == b.body) return false;
    return LayersCollide(a.layer, b.layer) && !ignoredPairs.contains(PairKey(a.id, b.id));
}

// Finds the collider behind a hit. The child index counts only while the body uses its compound;
// with a single shape set directly it is ignored. A body without shapes or an index out of range,
// such as -1 on a compound, gives null.
ColliderEntry* WorldState::Resolve(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderEntry*>(object->getUserPointer());
    auto* body = static_cast<BodyEntry*>(object->getUserPointer());
    if (body->children.empty()) return nullptr;
    if (object->getCollisionShape() != body->compound.get()) return body->children[0];
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= body->children.size()) return nullptr;
    return body->children[static_cast<size_t>(childIndex)];
}

// --- membership ---

ColliderEntry& WorldState::AddCollider(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->world = this;
    // Ids only grow, so sorting by id later restores the order in which colliders were added.
    entry->id = nextId++;
    ColliderEntry& raw = *entry;
    // The map holds the entry by pointer, so its address stays fixed while the map grows. Bullet's
    // user pointers and the lists here depend on that.
    colliders.emplace(raw.id, std::move(entry));
    collider.entry_ = &raw;
    PlacementWatch::Add(collider.transform(), raw);
    Attach(raw);
    return raw;
}

void WorldState::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    const uint32_t id = entry->id;
    // Read before Detach, which clears the entry's body.
    GameObject* bodyObject = entry->body ? entry->body->rigidbody->gameObject() : nullptr;
    Detach(*entry);
    Unlist(*entry);
    PlacementWatch::Remove(collider.transform(), *entry);
    // A key packs two ids into its upper and lower 32 bits, so for id 7 every key with 7 in either
    // half goes.
    std::erase_if(ignoredPairs, [id](uint64_t key) { return (key >> 32) == id || (key & 0xFFFFFFFFu) == id; });
    collider.entry_ = nullptr;
    colliders.erase(id);
    // The exits go out last: by then the world no longer knows the collider.
    EndPairsOf(id, collider, bodyObject);
}

// Walks up from the collider's own object and takes the nearest rigidbody that has a live entry.
// One without an entry is passed over, which lets colliders fall to an outer body while RemoveBody
// runs.
BodyEntry* WorldState::FindBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            const auto* body = dynamic_cast<const Rigidbody*>(component.get());
            if (body && body->entry_ && body->entry_->body) return body->entry_;
        }
    }
    return nullptr;
}

// Expects a detached entry, as nothing held from before is taken out. With rebuildBody false a
// body's new child has neither an up-to-date shape nor an index until the caller runs RebuildBody,
// which lets AddBody take many colliders for one rebuild.
void WorldState::Attach(ColliderEntry& entry, bool rebuildBody) {
    // Read afresh: a change listed while it was elsewhere (a standalone collider becoming
    // a body's shape) is not looked at again.
    entry.layer = entry.collider->gameObject()->layer();
    ReadPose(entry);
    entry.body = FindBody(*entry.collider);
    if (entry.body && !entry.collider->isTrigger()) {
        entry.body->children.push_back(&entry);
        if (rebuildBody) RebuildBody(*entry.body);
        return;
    }
    // A trigger that moves with a body is a hull, as Bullet cannot test two meshes.
    BuildShape(entry, entry.body != nullptr);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    object->setUserPointer(&entry);
    object->setUserIndex(kColliderTag);
    int flags = entry.collider->isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (entry.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair only when both sides sleep, so a trigger that stays active is tested
        // even against sleepers.
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static colliders sleep but for the steps after they join or move.
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    // The offset is applied inside the collider's pose, so an off-centre shape swings round with
    // the rotation.
    object->setWorldTransform(ToBullet(entry.position, entry.rotation) * entry.offset);
    entry.object = std::move(object);
    // Taken before the push, so it is the place the entry is about to fill; SwapRemove depends on
    // it.
    entry.listIndex = standalone.size();
    standalone.push_back(&entry);
    AddToWorld(entry);
}

void WorldState::AddToWorld(ColliderEntry& entry) {
    // The group is a single bit, so layer 3 gives 8.
    world.addCollisionObject(entry.object.get(), FilterBits(1u << entry.layer),
                             FilterBits(collides[static_cast<size_t>(entry.layer)]));
    // Its pairs are new: they are tested once even against sleepers.
    if (!entry.body) WakeForStep(entry);
}

void WorldState::Detach(ColliderEntry& entry) {
    // The awake list holds plain pointers, and SettleSleepers would use the object that is
    // released below.
    if (entry.wake.listed) {
        std::erase(awakeStatics, &entry);
        entry.wake = {};
    }
    if (entry.object) {
        world.removeCollisionObject(entry.object.get());
        SwapRemove(standalone, &entry);
        entry.object.reset();
    } else if (entry.body) {
        auto& children = entry.body->children;
        // Erased in place to keep the other children in order; RebuildBody then renumbers them.
        // Until that rebuild empties the compound, it still points at this entry's shape, so the
        // entry must not be freed earlier.
        children.erase(std::find(children.begin(), children.end(), &entry));
        RebuildBody(*entry.body);
    }
    entry.body = nullptr;
    entry.childIndex = -1;
}

BodyEntry& WorldState::AddBody(Rigidbody& rigidbody) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->world = this;
    entry->compound = std::make_unique<btCompoundShape>();
    // The motion state is null because poses are exchanged by SyncTransforms and WriteBackBodies.
    // The empty compound stands in until RebuildBody picks the real shape.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, entry->compound.get());
    entry->body = std::make_unique<btRigidBody>(info);
    entry->body->setUserPointer(entry.get());
    entry->body->setUserIndex(kBodyTag);
    // The component's stored velocities are the starting ones, with frozen axes zeroed by the
    // linear factor. RemoveBody writes them back, so motion survives a removal and a later return.
    entry->body->setLinearVelocity(ToBullet(rigidbody.velocity_ * rigidbody.linearFactor()));
    entry->body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
    BodyEntry& raw = *entry;
    bodies.emplace(&rigidbody, std::move(entry));
    raw.listIndex = bodyList.size();
    bodyList.push_back(&raw);
    // Must be set before the search below, since FindBody recognises a body by this pointer.
    rigidbody.entry_ = &raw;
    PlacementWatch::Add(rigidbody.transform(), raw);

    // Colliders below it that no nearer body holds now move with it.
    std::vector<ColliderEntry*> claimed;
    for (auto& [id, collider] : colliders) {
        if (FindBody(*collider->collider) == &raw && collider->body != &raw) claimed.push_back(collider.get());
    }
    // Sorted by id so that child indices do not depend on the map's order.
    std::sort(claimed.begin(), claimed.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (ColliderEntry* collider : claimed) {
        // Leaving an outer body rebuilds that one at once, while this body waits for the single
        // rebuild at the end.
        Detach(*collider);
        Attach(*collider, false);
    }
    // Runs even when nothing was claimed, because this is also what first puts the body into the
    // world.
    RebuildBody(raw);
    return raw;
}

void WorldState::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody.entry_;
    if (!entry) return;
    rigidbody.velocity_ = FromBullet(entry->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(entry->body->getAngularVelocity());
    world.removeRigidBody(entry->body.get());
    SwapRemove(bodyList, entry);
    Unlist(*entry);
    if (entry->wake.listed) std::erase(awakeStillBodies, entry);
    PlacementWatch::Remove(rigidbody.transform(), *entry);
    // Cleared before the colliders are attached again, or FindBody would hand them back to this
    // body.
    rigidbody.entry_ = nullptr;
    // Emptied before Attach replaces the children's shapes, so the compound never points at a
    // freed one.
    while (entry->compound->getNumChildShapes() > 0) {
        entry->compound->removeChildShapeByIndex(entry->compound->getNumChildShapes() - 1);
    }

    // Its colliders fall to an outer body, or become static.
    std::vector<ColliderEntry*> released;
    for (auto& [id, collider] : colliders) {
        if (collider->body == entry) released.push_back(collider.get());
    }
    std::sort(released.begin(), released.end(), [](auto* a, auto* b) { return a->id < b->id; });
    entry->children.clear();
    for (ColliderEntry* collider : released) {
        // Only triggers have objects here. Detach is not used, as it would rebuild the departing
        // body for each solid child.
        if (collider->object) {
            world.removeCollisionObject(collider->object.get());
            SwapRemove(standalone, collider);
            collider->object.reset();
        }
        collider->body = nullptr;
        collider->childIndex = -1;
        Attach(*collider);
    }
    // Frees the entry together with its Bullet body, so nothing may use either after this.
    bodies.erase(&rigidbody);
}

// Makes the Bullet body anew from the component and its children. It leaves the world first
// because Bullet reads filter bits, gravity and the static flag when a body is added, and old
// pairs must go. Needed after a change of children, layer or scale; a mere move is handled in
// SyncTransforms.
void WorldState::RebuildBody(BodyEntry& entry) {
    btRigidBody& body = *entry.body;
    if (body.isInWorld()) world.removeRigidBody(&body);
    btCompoundShape& compound = *entry.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);

    const Rigidbody& rigidbody = *entry.rigidbody;
    const Transform& transform = rigidbody.transform();
    entry.position = transform.position();
    entry.rotation = transform.rotation();
    const btTransform pose = ToBullet(entry.position, entry.rotation);
    const btTransform inverse = pose.inverse();
    uint32_t group = 0;
    uint32_t mask = 0;
    for (size_t i = 0; i < entry.children.size(); ++i) {
        ColliderEntry& child = *entry.children[i];
        ReadPose(child);
        // Frees the child's former shape, which is why the compound was emptied above.
        BuildShape(child, true);
        child.childIndex = static_cast<int>(i);
        child.relative = inverse * ToBullet(child.position, child.rotation);
        compound.addChildShape(child.relative * child.offset, child.shape.get());
        // Shapes on layers 2 and 5 give the group 4 + 32 = 36. A body without shapes keeps group
        // and mask 0 and meets nothing.
        group |= 1u << child.layer;
        mask |= collides[static_cast<size_t>(child.layer)];
    }
    // One centred shape on the body's own object needs no compound around it.
    const bool direct = entry.children.size() == 1 &&
                        entry.children[0]->collider->gameObject() == rigidbody.gameObject() &&
                        entry.children[0]->offset.getOrigin().isZero();
    // SingleCollider and Resolve compare against the compound to learn which of the two was
    // chosen.
    btCollisionShape* shape = direct ? entry.children[0]->shape.get() : &compound;
    body.setCollisionShape(shape);

    const bool still = rigidbody.isKinematic() || entry.markedStatic;
    const float mass = still ? 0.0f : rigidbody.mass();
    btVector3 inertia(0, 0, 0);
    if (!still) {
        // A body without solid shapes turns like a ball of half a unit.
        if (entry.children.empty()) {
            // A solid ball has 0.4 * mass * radius squared, which is 0.1 * mass at radius 0.5; a
            // mass of 2 gives 0.2 on each axis.
            inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    body.setMassProps(mass, inertia);
    // Setting a mass of zero has just marked the body static. Both flags are cleared so that a
    // still body counts as kinematic alone.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (still) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    const int bodyFlags = body.getFlags();
    body.setFlags(rigidbody.useGravity() ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setDamping(rigidbody.drag(), rigidbody.angularDrag());
    body.setAngularFactor(rigidbody.freezeRotation() ? 0 : 1);
    body.setLinearFactor(ToBullet(rigidbody.linearFactor()));
    body.setCenterOfMassTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so making
    // them equal keeps a rebuild from giving it a push.
    body.setInterpolationWorldTransform(pose);
    if (entry.markedStatic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // The world-space tensor depends on both the inertia and the rotation, so it follows them.
    body.updateInertiaTensor();
    // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, and a kinematic body
    // turned dynamic could then never sleep.
    body.forceActivationState(still ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    world.addRigidBody(&body, FilterBits(group), FilterBits(mask));
    // The flag only stops the world from handing out its gravity; a value left from before would
    // still pull, so it is zeroed.
    if (!rigidbody.useGravity()) body.setGravity(btVector3(0, 0, 0));
    if (still) WakeForStep(entry);
}

// Bullet takes filter bits only when an object is added, so a new layer means going out and in
// again.
void WorldState::Refilter(ColliderEntry& entry) {
    if (entry.object) {
        world.removeCollisionObject(entry.object.get());
        AddToWorld(entry);
    } else if (entry.body) {
        RebuildBody(*entry.body);
    }
}

void WorldState::ListMoved(ColliderEntry& entry, PlacementChange change) {
    // A spinning coin's sphere has nothing to sync: it is not listed. A move or a layer
    // change later in the round is heard as a move, and lists it then.
    if (change == PlacementChange::TurnedInPlace && entry.shape && entry.TurnsUnseen()) return;
    // However often it moves, an entry is listed once, and the sync reads its latest pose.
    if (entry.listedMoved) return;
    entry.listedMoved = true;
    movedColliders.push_back(&entry);
}

void WorldState::ListMoved(BodyEntry& entry) {
    if (entry.listedMoved) return;
    entry.listedMoved = true;
    movedBodies.push_back(&entry);
}

// Must run before the entry is freed, as the list holds plain pointers.
void WorldState::Unlist(ColliderEntry& entry) {
    if (entry.listedMoved) std::erase(movedColliders, &entry);
    entry.listedMoved = false;
}

void WorldState::Unlist(BodyEntry& entry) {
    if (entry.listedMoved) std::erase(movedBodies, &entry);
    entry.listedMoved = false;
}

void WorldState::SyncTransforms() {
    // Queries sync too, mostly with nothing moved since: then there is nothing to read,
    // and no watcher of this world has heard anything this round.
    if (movedColliders.empty() && movedBodies.empty()) return;
    // A change made from here on is heard again and listed for the next sync.
    PlacementWatch::NewRound();
    // Swapped out so that a change heard during the loops lands in a list that is not being
    // walked.
    syncingColliders.swap(movedColliders);
    syncingBodies.swap(movedBodies);
    // In the order of the world's lists, so Bullet meets the updates in the same order
    // whatever order the moves came in.
    const auto byPlace = [](const auto* a, const auto* b) { return a->listIndex < b->listIndex; };
    std::sort(syncingColliders.begin(), syncingColliders.end(), byPlace);
    std::sort(syncingBodies.begin(), syncingBodies.end(), byPlace);

    for (ColliderEntry* listed : syncingColliders) {
        ColliderEntry& entry = *listed;
        entry.listedMoved = false;
        if (!entry.object) continue;  // became a shape of a body since
        const GameObject& object = *entry.collider->gameObject();
        if (object.layer() != entry.layer) {
            // Handled before the markedStatic test: a collider marked static still takes a new
            // layer, though not a new pose.
            entry.layer = object.layer();
            Refilter(entry);
        }
        if (entry.markedStatic) continue;
        const Transform& t = object.transform();
        // Without a parent the local values are the world ones, which saves working them out
        // through the hierarchy.
        const bool root = t.parent() == nullptr;
        const Vector3 position = root ? t.localPosition() : t.position();
        const Quaternion rotation = root ? t.localRotation() : t.rotation();
        const Vector3 scale = root ? t.localScale() : t.lossyScale();
        const bool moved = position != entry.position || rotation != entry.rotation;
        if (scale != entry.scale) {
            // A new size needs a new shape: the object goes back in with it.
            world.removeCollisionObject(entry.object.get());
            entry.position = position;
            entry.rotation = rotation;
            entry.scale = scale;
            BuildShape(entry, entry.body != nullptr);
            entry.object->setCollisionShape(entry.shape.get());
            entry.object->setWorldTransform(ToBullet(position, rotation) * entry.offset);
            AddToWorld(entry);
        } else if (moved) {
            entry.position = position;
            entry.rotation = rotation;
            entry.object->setWorldTransform(ToBullet(position, rotation) * entry.offset);
            // updateAabbs passes over these objects, so the bounds are refreshed here.
            world.updateSingleAabb(entry.object.get());
        }
        // A static collider that moves is tested against sleeping bodies at the next step.
        if (!entry.body && moved) WakeForStep(entry);
    }
    syncingColliders.clear();

    for (BodyEntry* listed : syncingBodies) {
        BodyEntry& entry = *listed;
        entry.listedMoved = false;
        const Transform& t = entry.rigidbody->transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        bool rebuild = false;
        bool moved_children = false;
        const btTransform inverse = ToBullet(position, rotation).inverse();
        for (ColliderEntry* child : entry.children) {
            const Transform& ct = child->collider->transform();
            const GameObject& object = *ct.gameObject();
            if (object.layer() != child->layer) {
                child->layer = object.layer();
                rebuild = true;
            }
            if (ct.lossyScale() != child->scale) rebuild = true;
            // Once a rebuild is due, relative poses need no care, but the loop goes on to pick up
            // the other children's layers. A shape on the body's own object cannot move relative
            // to it.
            if (rebuild || &ct == &t) continue;
            // Shapes on child objects follow them about the body.
            const btTransform relative = inverse * ToBullet(ct.position(), ct.rotation());
            if (!(relative == child->relative)) {
                child->relative = relative;
                // False leaves the compound's bounds alone; they are recalculated once after the
                // loop.
                entry.compound->updateChildTransform(child->childIndex, relative * child->offset, false);
                moved_children = true;
            }
        }
        if (rebuild) {
            RebuildBody(entry);
            continue;
        }
        if (moved_children) entry.compound->recalculateLocalAabb();
        // WriteBackBodies stores the pose it wrote, so a body moved only by the simulation
        // compares equal here and is left as it is.
        if (entry.markedStatic || (position == entry.position && rotation == entry.rotation && !moved_children)) {
            continue;
        }
        entry.position = position;
        entry.rotation = rotation;
        btRigidBody& body = *entry.body;
        const btTransform pose = ToBullet(position, rotation);
        // A kinematic body keeps its previous pose as the interpolation start, from
        // which Bullet derives the velocity it pushes with.
        body.setWorldTransform(pose);
        if (body.isKinematicObject()) {
            WakeForStep(entry);
        } else {
            // A dynamic body is placed outright: without this, interpolation would start from the
            // old pose. It is also woken, or it could hang asleep in its new place.
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        }
        world.updateSingleAabb(&body);
    }
    syncingBodies.clear();
}

// Keeps a static collider awake through one settle after its move: the first SettleSleepers call
// clears the moved flag, and the second puts it to sleep unless it moved again.
void WorldState::WakeForStep(ColliderEntry& entry) {
    entry.wake.movedSinceStep = true;
    if (entry.wake.listed) return;
    entry.wake.listed = true;
    entry.object->setActivationState(ACTIVE_TAG);
    awakeStatics.push_back(&entry);
}

void WorldState::WakeForStep(BodyEntry& entry) {
    entry.wake.movedSinceStep = true;
    entry.wake.settled = false;
    btRigidBody& body = *entry.body;
    // Only a sleeping body is touched, and it needs the forced setter to get the state that keeps
    // it awake.
    if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
    if (entry.wake.listed) return;
    entry.wake.listed = true;
    awakeStillBodies.push_back(&entry);
}

void WorldState::SettleSleepers() {
    std::erase_if(awakeStatics, [](ColliderEntry* entry) {
        if (std::exchange(entry->wake.movedSinceStep, false)) return false;
        entry->wake.listed = false;
        entry->object->setActivationState(ISLAND_SLEEPING);
        return true;
    });
    // A kinematic body lasts one call longer than a static collider. The first call clears
    // movedSinceStep, the second sets settled, and the third puts it to sleep; a new move resets
    // both flags and starts the count again.
    std::erase_if(awakeStillBodies, [](BodyEntry* entry) {
        btRigidBody& body = *entry->body;
        // A body that became dynamic sleeps by Bullet's own rules.
        if (body.isKinematicObject() && (std::exchange(entry->wake.movedSinceStep, false) ||
                                         !std::exchange(entry->wake.settled, true))) {
            return false;
        }
        // A body that is dynamic by now only leaves the list and keeps its activation state.
        if (body.isKinematicObject()) body.forceActivationState(ISLAND_SLEEPING);
        entry->wake = {};
        return true;
    });
}

void WorldState::WriteBackBodies() {
    for (BodyEntry* entry : bodyList) {
        const btRigidBody& body = *entry->body;
        // Still bodies are driven by their transforms, and a sleeping one has not moved, so
        // neither is written.
        if (entry->markedStatic || body.isKinematicObject() || !body.isActive()) continue;
        Transform& t = entry->rigidbody->transform();
        const btTransform& pose = body.getWorldTransform();
        t.SetPosition(FromBullet(pose.getOrigin()));
        t.SetRotation(FromBullet(pose.getRotation()));
        // Kept as read back, so rounding in the parents is not taken for a move.
        entry->position = t.position();
        entry->rotation = t.rotation();
    }
}

}  // namespace engine
