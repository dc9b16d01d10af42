#pragma once
// The tunnel a drilling vehicle leaves behind it: while the player's vehicle is inside a
// dig volume, points are laid along its way (every `_range` units, 1.5 ahead of it) on a
// spline path under that volume, and a tube is swept along them, with a puff where the
// dig starts and where it ends. Each dig starts a new tunnel in the mound it enters.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_mesh.h"
#include "engine/spline/spline_path.h"

namespace game {

class PlayerControl;

struct GroundSystemFields {
    engine::Ref<PlayerControl> _player;
    engine::Ref<engine::GameObject> _poof;
    float _range = 1;
    bool _change = false;
    int _meshCount = 10;
    float _cutClipRange = 0;
};

class GroundSystem : public engine::Component, public GroundSystemFields {
public:
    static void RegisterFields();

    static constexpr float POINT_AHEAD = 1.5f;
    static constexpr int CUT_FROM_POINT = 20;
    static constexpr float TUNNEL_RADIUS = 0.75f;

    GroundSystem() = default;
    GroundSystem(const GroundSystem& other) : Component(other), GroundSystemFields(other) {}

    engine::SplinePath* Path() const { return _computer.Get(); }
    engine::SplineMesh* Generator() const { return _generator.Get(); }
    bool Working() const { return _work; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void StartDig();
    void Extend();
    void EndDig();
    void Puff() const;

    engine::Ref<engine::SplinePath> _computer;
    engine::Ref<engine::SplineMesh> _generator;
    engine::Ref<engine::MeshRenderer> renderer_;
    bool _first = true;
    engine::Vector3 _vec{0, 0, 0};
    int _index = 0;
    bool _work = false;
    uint64_t drawnVersion_ = 0;
};

}  // namespace game
