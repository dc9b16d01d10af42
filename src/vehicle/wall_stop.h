#pragma once
// Keeps the vehicle's solid hull out of steep ground faces, such as the walls of pits,
// while the controller moves the vehicle by its transform. Bullet takes such a move as a
// jump to the new pose and pushes the hull back out only a little each step, so a
// vehicle driven into a wall would sink most of its length into it, or come out on the
// far side; a swept test per move would not help, as Bullet sweeps only the motion it
// integrates itself. Instead each move is checked before it is made: rays through the
// hull (its middle, its top and a small step above its bottom) are cast along the move
// against the solid ground; the move stops short of the first wall they meet and goes on
// along it. Faces a car can climb (the slopes) and low steps are left to the contact
// solver as before.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class WallStop {
public:
    // Takes the hull: the first solid box collider on the vehicle or its children. Without
    // one, moves go unchecked.
    void Attach(engine::GameObject& vehicle);

    // Where a move of the vehicle from its position to `to` ends: short of the first wall
    // the hull would meet, then along the wall for the rest of the way. The vehicle's
    // rotation must already be the one it moves with.
    engine::Vector3 Limit(const engine::Vector3& to) const;

private:
    engine::Ref<engine::BoxCollider> hull_;
    engine::Ref<engine::GameObject> vehicle_;
};

}  // namespace game
