#include "vehicle/drag_stick.h"

#include <gtest/gtest.h>

namespace {

TEST(DragStick, ADeadZoneAtRestThenTheTiltFromItsEdge) {
    const struct {
        float stickY;
        bool held;
        float value;
    } cases[] = {
        {0.0f, false, 0.0f},
        {0.2f, false, 0.0f},  // a worn stick's drift steers nothing
        {-0.25f, false, 0.0f},
        {0.625f, true, 0.5f},  // half way from the dead zone's edge
        {1.0f, true, 1.0f},
        {-1.0f, true, -1.0f},
        {-1.5f, true, -1.0f},  // never beyond full tilt
    };
    for (const auto& c : cases) {
        const game::AnalogSteer steer = game::SteerFromStick(c.stickY);
        EXPECT_EQ(steer.held, c.held) << c.stickY;
        EXPECT_NEAR(steer.value, c.value, 1e-5) << c.stickY;
    }
}

}  // namespace
