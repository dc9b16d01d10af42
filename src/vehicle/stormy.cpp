/*
 * Strikes whatever has health beneath its clouds, then rests for _delay seconds. Start takes the
 * child colliders as clouds and dresses them with effects. While not resting, Update lets
 * FindTargets cast down from the clouds and fill _targets, passes each entry to Strike, empties
 * the list and calls Reload. The flag reloading_ ties Update to the rest routine.
 */
#include "vehicle/stormy.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "vehicle/health_component.h"
#include "vehicle/track_effects.h"

namespace game {
namespace {

constexpr float kCastWidthShare = 0.3f;
// Two colliders of one target can fill this buffer, and FindTargets then counts them once.
constexpr int kHitsPerCloud = 2;

void SetTailAlpha(engine::LineRenderer& tail, float alpha) {
    tail.startColor.a = alpha;
    tail.endColor.a = alpha;
}

}  // namespace

void Stormy::Start() {
    // Taken here, not when made: a template's children join it after its root wakes.
    _clouds.clear();
    for (auto* cloud : gameObject()->GetComponentsInChildren<engine::Collider>()) _clouds.emplace_back(cloud);
    _cloudView.clear();
    _cloudView.reserve(2 * _clouds.size());
    // The clouds are gathered before any effect is made, so a collider inside an effect copy is
    // not taken for a cloud.
    for (const auto& cloud : _clouds) CreateCloudView(*cloud);
    if (_lightningTail) {
        // Off the storm, so the bolt does not move with it, but in the level, so it goes with it.
        _lightningTail->transform().SetParent(transform().parent());
        _lightningTail->transform().SetLocalPosition({0, 0, 0});
        SetTailAlpha(*_lightningTail, 0);
    }
}

// The wind hangs below the cloud by the height of its own emission shape; the gloss
// sparkles from the cloud's own mesh.
void Stormy::CreateCloudView(const engine::Collider& cloud) {
    const engine::Transform& at = cloud.transform();
    if (_windPrefab) {
        const auto* shape = _windPrefab->GetComponentInChildren<engine::ParticleSystem>(true);
        // A radius of 1.5 with a y scale of 2 gives a drop of 6; a prefab without a particle
        // system stays at the cloud's height.
        const float drop = shape ? 2 * shape->shape.radius * shape->shape.scale.y : 0;
        const engine::Vector3 position = at.position() - engine::Vector3{0, drop, 0};
        engine::GameObject* wind =
            engine::GameObject::Instantiate(*_windPrefab, position, engine::EulerDegrees({0, 180, 0}), at.parent());
        if (auto* effect = wind->GetComponentInChildren<engine::ParticleSystem>()) _cloudView.emplace_back(effect);
    }
    if (_glossPrefab) {
        engine::GameObject* instance =
            engine::GameObject::Instantiate(*_glossPrefab, at.position(), at.rotation(), at.parent());
        if (auto* gloss = instance->GetComponentInChildren<engine::ParticleSystem>()) {
            // A cloud without a mesh renderer leaves the gloss with its authored shape.
            if (auto* look = cloud.gameObject()->GetComponent<engine::MeshRenderer>()) {
                gloss->shape.shapeType = engine::ParticleShapeType::Mesh;
                gloss->shape.mesh = look->sharedMesh();
            }
            _cloudView.emplace_back(gloss);
        }
    }
}

void Stormy::Reload() {
    // A call during a rest is ignored, so rests neither overlap nor grow longer.
    if (reloading_) return;
    reloading_ = true;
    StartRoutine(RestRoutine());
}

engine::Routine Stormy::RestRoutine() {
    co_await engine::Seconds{_delay};
    reloading_ = false;
}

void Stormy::DisableShade() {
    if (_shade) _shade->SetActive(false);
}

// Hides only the effects; the cloud colliders stay enabled, so strikes can go on.
void Stormy::DisableCloudView() {
    for (const auto& effect : _cloudView) {
        if (effect) effect->gameObject()->SetActive(false);
    }
}

void Stormy::Update() {
    if (reloading_) return;
    FindTargets();
    // An empty search starts no rest, so the storm looks again on the next frame and hits a
    // newcomer at once.
    if (_targets.empty()) return;
    for (HealthComponent* target : _targets) Strike(*target);
    _targets.clear();
    Reload();
}

void Stormy::FindTargets() {
    std::array<engine::RaycastHit, kHitsPerCloud> hits;
    for (const auto& cloud : _clouds) {
        if (!cloud || !cloud->enabled()) continue;
        const engine::Bounds bounds = cloud->bounds();
        // The radius is 0.3 of the cloud's width: a cloud 10 wide sweeps a path 6 wide, so its
        // outer edges do not strike.
        const int count = engine::Physics::SphereCastNonAlloc(bounds.center, kCastWidthShare * bounds.size().x,
                                                              {0, -1, 0}, hits, _distance, _hitMask.value,
                                                              engine::QueryTriggerInteraction::Collide);
        for (int i = 0; i < count; ++i) {
            auto* health = hits[static_cast<size_t>(i)].collider->gameObject()->GetComponentInParent<HealthComponent>();
            // Keeps a target under two clouds, or with several colliders, from being struck more
            // than once in a volley.
            if (health && std::find(_targets.begin(), _targets.end(), health) == _targets.end()) _targets.push_back(health);
        }
    }
}

void Stormy::Strike(HealthComponent& target) {
    const engine::Vector3 at = target.transform().position();
    engine::RaycastHit above;
    // The bolt hangs from the position of the first object straight above the target, or from the
    // storm itself if the ray meets nothing. It begins one unit lower, so an object at height 12
    // gives a start at 11.
    const engine::Vector3 top =
        engine::Physics::Raycast(at, {0, 1, 0}, above) ? above.transform()->position() : transform().position();
    if (_lightningTail) {
        _lightningTail->SetPositionCount(2);
        _lightningTail->SetPosition(0, top - engine::Vector3{0, 1, 0});
        _lightningTail->SetPosition(1, at);
        SetTailAlpha(*_lightningTail, 1);
        StartRoutine(FadeRoutine());
    }
    if (_lightningStrike) {
        _lightningStrike->transform().SetPosition(at);
        _lightningStrike->Play();
    }
    target.ApplyDamage(STRIKE_DAMAGE);
    PlayTrackSound("hit");
}

engine::Routine Stormy::FadeRoutine() {
    // The line no longer hangs under the storm and may go while the routine waits, so the
    // reference is tested again after each frame.
    engine::Ref<engine::LineRenderer> tail = _lightningTail;
    for (float t = 0; t < _tailLifetime && tail; t += engine::Time::deltaTime()) {
        // With a lifetime of 0.5, alpha is 0.8 after 0.1 seconds. A lifetime of 0 skips the loop,
        // and with it the division.
        SetTailAlpha(*tail, 1 - t / _tailLifetime);
        co_await engine::NextFrame{};
    }
    // The loop stops without having written exactly 0, so this hides the last faint trace.
    if (tail) SetTailAlpha(*tail, 0);
}

void Stormy::RegisterFields() {
    engine::ComponentRegistry::Register<Stormy>("Stormy")
        .Field("_damage", &Stormy::_damage)
        .Field("_delay", &Stormy::_delay)
        .Field("_distance", &Stormy::_distance)
        .Field("_hitMask", &Stormy::_hitMask)
        .Field("_tailLifetime", &Stormy::_tailLifetime)
        .Field("_lightningTail", &Stormy::_lightningTail)
        .Field("_lightningStrike", &Stormy::_lightningStrike)
        .Field("_shade", &Stormy::_shade)
        .Field("_windPrefab", &Stormy::_windPrefab)
        .Field("_glossPrefab", &Stormy::_glossPrefab);
}

}  // namespace game
