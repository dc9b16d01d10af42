#pragma once
// A scene object that wants an icon on the screen. While enabled it is listed in one of
// the indicator windows' registries: the screen-bound one (icons clamped inside the
// screen, with an arrow towards targets off it) when _keepWithinScreen, else the free one.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"

namespace game {

class IScreenIndicatorWaypoint {
public:
    virtual engine::Sprite* Sprite() const = 0;
    virtual std::string Text() const = 0;
    virtual float YOffset() const = 0;
    virtual float Scale() const = 0;
    // World position.
    virtual engine::Vector3 GetCurrentPosition() const = 0;

protected:
    ~IScreenIndicatorWaypoint() = default;
};

class ScreenIndicatorWaypoint : public engine::Component, public IScreenIndicatorWaypoint {
public:
    static void RegisterFields();

    engine::Sprite* Sprite() const override { return _sprite.Get(); }
    std::string Text() const override { return _text; }
    float YOffset() const override { return _yOffset; }
    float Scale() const override { return _scale; }
    engine::Vector3 GetCurrentPosition() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _keepWithinScreen = false;
    engine::Ref<engine::Sprite> _sprite;
    std::string _text;
    float _yOffset = 0;
    float _scale = 1;
    std::vector<IScreenIndicatorWaypoint*>* _activeCollection = nullptr;
};

}  // namespace game
