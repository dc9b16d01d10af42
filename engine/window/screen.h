#pragma once
// The size of the game's screen in pixels. The window keeps it up to date as it is
// resized; headless runs set it from the command line so that screen-space maths (camera
// conversions, UI layout) works the same without a display.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // std::invalid_argument unless both sides are positive.
    static void SetSize(int width, int height);
};

}  // namespace engine
