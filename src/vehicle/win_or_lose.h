#pragma once
// The finish line: the first racer through it decides the level, once.

#include "engine/core/component.h"

namespace game {

class WinOrLose : public engine::Component {
public:
    static void RegisterFields();

    bool _isActive = true;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
