#pragma once
// A one-off burst of confetti: a few bright paper pieces (child objects) thrown out all
// round from the object, which slow in the air, flutter down tumbling and shrink away at
// the end of their life. The pieces are small flat boxes drawn without light, so they
// keep their colours, and the throw is spread evenly (no random draw), so every burst
// looks the same.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

struct ConfettiBurstFields {
    std::vector<engine::Color> colours{{1, 0.23f, 0.19f, 1}, {1, 0.84f, 0.04f, 1}, {0.2f, 0.9f, 0.35f, 1},
                                       {0.04f, 0.52f, 1, 1},  {1, 0.18f, 0.57f, 1}, {1, 0.58f, 0, 1}};
    int countPerColour = 3;
    float speed = 0.9f;      // of the fastest piece at the throw, units a second
    float size = 0.03f;      // a piece's length; it is 0.6 of that wide
    float lifetime = 1.8f;   // seconds
    float gravity = 0.9f;    // units a second squared
    float drag = 3;          // share of its speed a piece loses a second
    float spin = 540;        // degrees a second of the fastest tumble
};

class ConfettiBurst : public engine::Component, public ConfettiBurstFields {
public:
    static void RegisterFields();

    ConfettiBurst() = default;
    // A copy throws its own pieces.
    ConfettiBurst(const ConfettiBurst& other) : Component(other), ConfettiBurstFields(other) {}

protected:
    void Awake() override;
    void Update() override;

private:
    struct Piece {
        engine::Ref<engine::GameObject> object;
        engine::Vector3 velocity;
        engine::Vector3 axis;  // the tumble's
        float turnSpeed = 0;   // degrees a second
    };

    std::vector<Piece> pieces_;
    float age_ = 0;
};

}  // namespace game
