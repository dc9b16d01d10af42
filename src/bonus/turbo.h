#pragma once
// A turbo pad: the bonus vehicle driving over it goes `speed` times as fast for `time`
// seconds.

#include "engine/core/component.h"

namespace game {

class Turbo : public engine::Component {
public:
    static void RegisterFields();

    float speed = 2;
    float time = 1;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
