#pragma once
// One frame of an analog steering device: held or let go, and how far it asks the vehicle
// to climb (+1) or dive (-1). The keyboard makes one by ramping (DragKeys); a gamepad
// stick would give its deflection. DragGesture turns it into the same drag a pointer
// makes, so every such device steers through one path.

namespace game {

struct AnalogSteer {
    bool held = false;
    float value = 0;  // -1..1: the share of the longest drag, upwards positive
};

}  // namespace game
