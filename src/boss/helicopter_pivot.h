#pragma once
// The boss helicopter's anchor: every frame it stands at the player's x and z and, while
// FollowTargetY is set, _hoverHeight above the player's height, kept within
// [_minHeight, _maxHeight]; the helicopter's body moves about it to stage its attacks.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class HelicopterPivot : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> _target;  // the player's vehicle
    float _minHeight = 0;
    float _maxHeight = 30;
    // Over a raised stretch of track it flies as high above the road as over the rest,
    // so its rockets leave from above the road, not out of it.
    float _hoverHeight = 0;

    bool FollowTargetY() const { return followTargetY_; }
    void SetFollowTargetY(bool follow) { followTargetY_ = follow; }
    // One frame's follow step; the death ray also calls it to re-anchor at once.
    void Follow();

protected:
    void Update() override { Follow(); }

private:
    bool followTargetY_ = true;
};

}  // namespace game
