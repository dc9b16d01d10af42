#pragma once
// A marker volume of the bonus stage's ground: it only writes what enters it to the log.

#include "engine/core/component.h"

namespace game {

class groundSlice : public engine::Component {
public:
    static void RegisterFields();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
