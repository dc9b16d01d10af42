#pragma once
// The UFO over the bonus stage. The vehicle entering its trigger starts the bonus run
// (Control::set2). A cow (layer 13) inside the trigger, ahead of and below the UFO, is
// caught in the beam (`bullet`): the beam reaches down to it while the cow rises, and goes
// out once the cow is gone.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Ufo : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> bullet;  // the tractor beam
    engine::Ref<engine::GameObject> rot;
    bool start = false;
    bool capture = false;
    engine::Ref<engine::GameObject> capteruCow;
    engine::Ref<engine::GameObject> parent;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void ReachBeamTo(const engine::GameObject& cow);
};

}  // namespace game
