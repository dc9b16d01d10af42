#pragma once
// A cow grazing on the bonus stage's road. The UFO's beam (SetAnim) captures it: it is
// pulled up the beam to the UFO ("enemy"), tumbling and shrinking by 0.1 every 0.1 s,
// and is gone when it gets there or has shrunk away.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class CowAnimations : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> enemy;
    bool isCapture = false;
    bool isFind = false;
    float rotSpeed = 1;
    float speed = 10;
    float count = 0;
    engine::Ref<engine::GameObject> effect;

    // Starts the capture by that beam (none: the cow rises without following a beam).
    void SetAnim(engine::GameObject* beam);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::GameObject> beam_;
};

}  // namespace game
