#pragma once
// A stone that rises out of the track: made a random size, it moves up two units along
// its own up axis and then stands still (static); it is gone when its life runs out.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class MovingStones : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float RISE = 2;
    static constexpr float BASE_SCALE = 30;

    float speed = 5;
    float lifeOfTime = 1;  // seconds
    engine::Vector3 targetPos{0, 0, 0};

    bool Risen() const { return risen_; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool risen_ = false;
};

}  // namespace game
