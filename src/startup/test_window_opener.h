#pragma once
// --test-window: once the main screen is up, the developer's shortcut window opens over
// it, once.

#include "engine/core/component.h"

namespace game {

class TestWindowOpener : public engine::Component {
public:
    // Kept across the scene loads of start-up.
    static void Install(engine::GameObject* holder = nullptr);

protected:
    void Update() override;
};

}  // namespace game
