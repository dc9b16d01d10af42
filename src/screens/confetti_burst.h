#pragma once
// A one-off burst of confetti: one particle system per colour, made when the component
// is created, each throwing `countPerColour` flakes outwards that fall and fade.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class ConfettiBurst : public engine::Component {
public:
    static void RegisterFields();

    std::vector<engine::Color> colours{{0.96f, 0.26f, 0.21f, 1}, {1, 0.76f, 0.03f, 1}, {0.3f, 0.69f, 0.31f, 1},
                                       {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}};
    int countPerColour = 12;
    float speed = 0.5f;
    float size = 0.018f;
    float lifetime = 1.4f;
    float gravity = 0.06f;

protected:
    void Awake() override;
};

}  // namespace game
