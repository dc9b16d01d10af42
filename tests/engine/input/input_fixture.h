#pragma once
// A fresh engine with input installed, and a record of what each frame saw.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace inputtest {

class InputTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::InputState& input = engine::Input::Install(engine);
    void Frame(double dt = 0.1) { engine.Frame(dt); }
};

// The pointer as one frame saw it.
struct PointerFrame {
    bool down, held, up;
    engine::Vector2 position;
};

inline PointerFrame SeePointer(const engine::InputState& input, int button = 0) {
    return {input.GetMouseButtonDown(button), input.GetMouseButton(button), input.GetMouseButtonUp(button),
            input.mousePosition()};
}

}  // namespace inputtest
