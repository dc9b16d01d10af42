#pragma once
// Which side a window slides in from and out to. It sits beside the window's animator,
// which reads the choice through its "Animation" integer.

#include "engine/core/component.h"

namespace game {

enum class AnimationType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class WindowAnimationSettings : public engine::Component {
public:
    static void RegisterFields();

    AnimationType openAnimation = AnimationType::Top;
    AnimationType closeAnimation = AnimationType::Top;
};

}  // namespace game
