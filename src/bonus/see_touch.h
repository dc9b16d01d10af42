#pragma once
// Shows where the player touches: while the pointer is held, the two markers (a ring and
// its dot) sit under it; let go, they hide.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SeeTouch : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> second;

protected:
    void Update() override;
};

}  // namespace game
