#pragma once
// The end marker of a bonus-stage layout: when the vehicle (the object named "Player")
// enters it, `ui` (the layout's end card) is shown and the follow camera on the main
// camera holds still, so the vehicle drives on out of view. `sceneNumber` is kept for the
// layouts that set it; nothing reads it.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Load : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> ui;
    int sceneNumber = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
