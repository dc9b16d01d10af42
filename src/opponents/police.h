#pragma once
// The race opponent: gives its path follower a constant speed (no catch-up rule) and
// shows one of its three form models, with the matching trails and a puff at each switch.
// The form switches are entry points that level data binds to points along the path.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/spline/path_follower.h"

namespace game {

class Police : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float DEFAULT_SPEED = 14;

    // The form models: 0 car, 1 plane, 2 drill.
    std::vector<engine::Ref<engine::GameObject>> canvas;
    std::vector<engine::Ref<engine::TrailRenderer>> carTrail;
    std::vector<engine::Ref<engine::TrailRenderer>> planeTrail;
    engine::Ref<engine::GameObject> _crater;
    engine::Ref<engine::ParticleSystem> _poof;
    float speed = DEFAULT_SPEED;
    engine::Ref<engine::PathFollower> follower;

    void car();
    void plane();
    void drill();
    // Leaves a crater where the opponent is, turned rotZ degrees about the Z axis.
    void CraterSpawn(float rotZ);

protected:
    void Start() override;

private:
    // Puffs, sets the trails and activates the model of the form, then deactivates the
    // other two.
    void SwitchForm(int form, bool carTrails, bool planeTrails);
    void PlayPoof();
};

}  // namespace game
