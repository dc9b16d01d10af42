#pragma once
// The camera's shake, played on hits and explosions.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_player.h"

namespace game {

class CameraFeedbacks : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::FeedbackPlayer> _shake;

    // Plays the shake at the camera, when the rig has one.
    void Shake();

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
