#pragma once
// Colour helpers; a colour is (r, g, b, a) in a glm::vec4.

#include <glm/vec4.hpp>

namespace game {

inline glm::vec4 SetA(glm::vec4 color, float a) {
    color.w = a;  // xyzw only: .a is not defined
    return color;
}

}  // namespace game
