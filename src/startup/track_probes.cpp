#include "startup/track_probes.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "opponents/helicopter_bombs.h"
#include "util/ground_below.h"
#include "util/live_list.h"
#include "util/sweep_bounds.h"
#include "vehicle/mine.h"

namespace game {
namespace {

// A slope a car can climb turns its face up; a wall faces the vehicle.
constexpr float kWallNormalUp = 0.5f;
// How far inside a flat top's edges a point must be to count as above it.
constexpr float kFlatInset = 1e-3f;

std::optional<engine::Vector3> FirstHit(const engine::Vector3& from, const engine::Vector3& direction, float length,
                                        const char* layer, engine::QueryTriggerInteraction triggers) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, direction, hit, std::max(length, 0.0f), engine::LayerMask::GetMask(layer),
                                  triggers)) {
        return std::nullopt;
    }
    return hit.point;
}

// Whether a collider of a listed T or under it reaches into box.
template <class T>
bool AnyReachesInto(const engine::Bounds& box) {
    for (const engine::Ref<T>& listed : LiveList<T>::All()) {
        if (!listed) continue;
        for (const engine::Collider* collider : listed->gameObject()->template GetComponentsInChildren<engine::Collider>()) {
            if (collider->bounds().Intersects(box)) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<engine::Vector3> GroundBelow(const engine::Vector3& from, float depth) {
    return FirstHit(from, {0, -1, 0}, depth, "Ground", engine::QueryTriggerInteraction::Ignore);
}

std::optional<engine::Vector3> GroundBelowVehicle(const engine::Vector3& at, float rise, float depth) {
    engine::RaycastHit hit;
    if (!RaycastDownFrom(at, rise, depth, engine::LayerMask::GetMask("Ground"), hit)) return std::nullopt;
    return hit.point;
}

GroundAlong::GroundAlong(float y, float z, float depth)
    : y_(y), z_(z), depth_(std::max(depth, 0.0f)), mask_(engine::LayerMask::GetMask("Ground")) {}

bool GroundAlong::Below(float x) {
    if (x > flatFrom_ && x < flatTo_) return true;
    // A top kept from an earlier cast answers when this line's cast would cross it.
    engine::Bounds known;
    if (KnownFlatTops::Under(x, z_, y_ - depth_, y_, mask_, known)) {
        // As the cast would, it brings the physics up to date with what moved.
        engine::Physics::SyncTransforms();
        KeepSpanOf(known);
        return true;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({x, y_, z_}, {0, -1, 0}, hit, depth_, mask_, engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    if (const std::optional<engine::Bounds> top = KnownFlatTops::Remember(hit, z_)) KeepSpanOf(*top);
    return true;
}

void GroundAlong::KeepSpanOf(const engine::Bounds& top) {
    flatFrom_ = top.min().x + kFlatInset;
    flatTo_ = top.max().x - kFlatInset;
}

std::optional<engine::Vector3> MoundBelow(const engine::Vector3& from, float depth) {
    return FirstHit(from, {0, -1, 0}, depth, "Water", engine::QueryTriggerInteraction::Collide);
}

bool MoundMayLieIn(const engine::Vector3& low, const engine::Vector3& high) {
    engine::Bounds box;
    box.SetMinMax(low - engine::Vector3{kFlatInset}, high + engine::Vector3{kFlatInset});
    return engine::Physics::AnyBoundsOverlap(box, engine::LayerMask::GetMask("Water"),
                                             engine::QueryTriggerInteraction::Collide);
}

std::optional<engine::Vector3> WallAhead(const engine::Vector3& from, float reach) {
    const uint32_t ground = engine::LayerMask::GetMask("Ground");
    const engine::Vector3 ahead{1, 0, 0};
    const auto triggers = engine::QueryTriggerInteraction::Ignore;
    // Along a flat road no ground's bounds reach up to the look, and it needs no cast.
    engine::RaycastHit hit;
    if (!SphereSweepMayHit(from, 0, ahead, reach, ground, triggers) ||
        !engine::Physics::Raycast(from, ahead, hit, reach, ground, triggers) || hit.normal.y >= kWallNormalUp) {
        return std::nullopt;
    }
    return hit.point;
}

std::optional<engine::Vector3> DangerAhead(const engine::Vector3& from, float reach, float radius) {
    constexpr size_t kMostHits = 16;
    std::array<engine::RaycastHit, kMostHits> hits;
    const uint32_t damaging = engine::LayerMask::GetMask("Enemies", "Projectiles");
    const uint32_t looked = damaging | engine::LayerMask::GetMask("Default");
    const engine::Vector3 ahead{1, 0, 0};
    // Most of what lies on "Default" (coins) is no danger: the sweep is needed only where
    // a damaging volume's bounds or a mine's or a bomb's reach into its box.
    const engine::Bounds swept = SweptSphereBounds(from, radius, ahead, reach);
    if (!engine::Physics::AnyBoundsOverlap(swept, damaging, engine::QueryTriggerInteraction::Collide) &&
        !AnyReachesInto<Mine>(swept) && !AnyReachesInto<HelicopterBombs>(swept)) {
        return std::nullopt;
    }
    const int count = engine::Physics::SphereCastNonAlloc(from, radius, ahead, hits, reach, looked,
                                                          engine::QueryTriggerInteraction::Collide);
    std::optional<engine::Vector3> nearest;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        const engine::GameObject& object = *hit.collider->gameObject();
        const bool danger = engine::LayerMask(damaging).Contains(object.layer()) ||
                            object.GetComponentInParent<Mine>() || object.GetComponentInParent<HelicopterBombs>();
        if (danger && (!nearest || hit.point.x < nearest->x)) nearest = hit.point;
    }
    return nearest;
}

}  // namespace game
