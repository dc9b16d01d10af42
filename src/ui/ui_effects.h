#pragma once
// Endless decorative motions for UI elements. UiEffectPulse waits scaleDelay, grows to
// scaleSize over half of scaleTime and shrinks back to 1 over the other half; UiEffectRotate
// waits loopDelay and spins a full turn about Z over loopTime; both loop from their first
// frame on, with easing over the whole loop. RotationAnimation turns by (x, y, z)
// degrees every frame about its own axes.

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace game {

class UiEffectPulse : public engine::Component {
public:
    static void RegisterFields();

    float scaleSize = 1.1f;
    float scaleTime = 1;
    float scaleDelay = 0;
    engine::Ease easing = engine::Ease::Linear;

protected:
    void Start() override;
};

class UiEffectRotate : public engine::Component {
public:
    static void RegisterFields();

    float loopTime = 1;
    float loopDelay = 0;
    engine::Ease easing = engine::Ease::Linear;

protected:
    void Start() override;
};

class RotationAnimation : public engine::Component {
public:
    static void RegisterFields();

    float x = 0;
    float y = 0;
    float z = 0;

protected:
    void Update() override;
};

}  // namespace game
