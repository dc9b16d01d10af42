#pragma once
// A window shown without arguments.

#include "ui/window.h"

namespace game {

class ParameterlessWindow : public Window {
public:
    using Window::Show;
};

}  // namespace game
