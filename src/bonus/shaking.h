#pragma once
// Jitters its object about where it stood: every frame the local position is the first
// one plus a random offset of length between `min` and `max`.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Shaking : public engine::Component {
public:
    static void RegisterFields();

    float min = 1;
    float max = 2;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector3 origin_{0, 0, 0};
    bool started_ = false;
};

}  // namespace game
