/*
 * Lays a tunnel as a small state machine run once per physics step: whether the vehicle is in the
 * ground, together with _first, decides if a dig starts, grows or ends. Those steps only edit
 * points on the spline path; the spline mesh sweeps the tube along them, and LateUpdate passes a
 * changed tube to the renderer. _vec is the place the next distance is measured from and _index is
 * the slot of the next point, and both carry over between steps.
 */
#include "vehicle/ground_system.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"
#include "vehicle/player_control.h"
#include "vehicle/track_effects.h"

namespace game {
namespace {

// The cross-section is a regular ten-sided polygon, its corners 36 degrees apart. Corner 0 is at
// (0.75, 0) and corner 1 at about (0.61, -0.44).
engine::MeshChannel TunnelChannel(int count) {
    constexpr int kSides = 10;
    engine::MeshChannel channel;
    for (int i = 0; i < kSides; ++i) {
        // Clockwise seen along the way, so the inside faces the camera looking in.
        const float a = -2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        channel.profile.push_back({std::cos(a) * GroundSystem::TUNNEL_RADIUS, std::sin(a) * GroundSystem::TUNNEL_RADIUS});
    }
    channel.count = count;
    return channel;
}

}  // namespace

void GroundSystem::Awake() {
    _computer = GetOrCreate<engine::SplinePath>(*gameObject());
    _generator = GetOrCreate<engine::SplineMesh>(*gameObject());
    _generator->channels = {TunnelChannel(_meshCount)};
    renderer_ = GetComponent<engine::MeshRenderer>();
}

void GroundSystem::FixedUpdate() {
    if (!_player) return;
    if (_player->IsInGround()) {
        _work = true;
        if (_first) {
            StartDig();
        } else if (glm::length(_player->transform().position() - _vec) > _range) {
            Extend();
        }
    } else if (!_first) {
        EndDig();
    }
}

// Relies on EndDig having set _index back to 0, since only the points are cleared here. No point
// is laid yet: the first comes once the vehicle is more than _range from where it went in.
void GroundSystem::StartDig() {
    // A new, empty path in the mound the vehicle went into.
    _computer->SetPoints({}, engine::SplineSpace::Local);
    _computer->SetSpace(engine::SplineSpace::Local);
    if (engine::Transform* mound = _player->GroundHittedInfo()) transform().SetParent(mound, false);
    _generator->spline = _computer;
    Puff();
    _vec = _player->transform().position();
    _first = false;
}

void GroundSystem::Extend() {
    const engine::Transform& vehicle = _player->transform();
    _vec = vehicle.position() + vehicle.right() * POINT_AHEAD;  // the vehicle drives along its right axis
    const int count = _computer->PointCount();
    if (_index < count) {
        for (int i = _index; i < count; ++i) _computer->SetPointPosition(i, _vec, engine::SplineSpace::World);
    } else {
        // This check keeps the points apart, not the one in FixedUpdate: _vec now lies 1.5 ahead
        // of the vehicle, so with a _range of 1 Extend can run again on the very next step. A
        // refused place leaves _index alone, and the same slot is tried again later.
        for (int i = 0; i < count; ++i) {
            if (glm::length(_computer->GetPointPosition(i, engine::SplineSpace::World) - _vec) < _range) return;
        }
        _computer->SetPoint(_index, {_vec, {0, 1, 0}, 1}, engine::SplineSpace::World);
    }
    if (_change) {
        // _index has not moved on yet, so the clip first applies as the twenty-first point is
        // laid.
        if (_index >= CUT_FROM_POINT) _generator->clipFrom = _cutClipRange;
        _generator->GetChannel(0).count = _meshCount;
    }
    ++_index;
}

void GroundSystem::EndDig() {
    if (_change) _generator->clipFrom = 0;
    Puff();
    _index = 0;
    _first = true;
    // The newest point was laid ahead of the vehicle, so it is taken off the finished tunnel. A
    // dig too short to lay a point leaves the list empty, and pop_back must not run on that.
    std::vector<engine::SplinePoint> points = _computer->GetPoints(engine::SplineSpace::Local);
    if (!points.empty()) {
        points.pop_back();
        _computer->SetPoints(points, engine::SplineSpace::Local);
    }
}

void GroundSystem::Puff() const {
    if (_poof) PlaceEffect(*_poof, _player->transform().position(), engine::kIdentityRotation, _player->transform().parent());
}

void GroundSystem::LateUpdate() {
    // A tube needs two points; the drawn mesh follows each rebuild.
    if (!renderer_ || _computer->PointCount() < 2) return;
    const engine::MeshData& mesh = _generator->mesh();
    if (_generator->meshVersion() == drawnVersion_) return;
    drawnVersion_ = _generator->meshVersion();
    // The renderer gets a copy of its own, made only when the version has changed.
    renderer_->SetMesh(std::make_shared<engine::MeshData>(mesh));
}

void GroundSystem::RegisterFields() {
    engine::ComponentRegistry::Register<GroundSystem>("GroundSystem")
        .Field("_player", &GroundSystem::_player)
        .Field("_poof", &GroundSystem::_poof)
        .Field("_range", &GroundSystem::_range)
        .Field("_change", &GroundSystem::_change)
        .Field("_meshCount", &GroundSystem::_meshCount)
        .Field("_cutClipRange", &GroundSystem::_cutClipRange);
}

}  // namespace game
