// A camera rig authored as a template: the fields land and the copy works as a rig.

#include <gtest/gtest.h>

#include "engine/cameras/camera_components.h"
#include "support/rig_fixture.h"
#include "support/template_fixture.h"

namespace {

using camerastest::ExpectNear;

class CameraTypesTest : public camerastest::RigTest {};

TEST_F(CameraTypesTest, ARigTemplateSetsEveryAuthoredField) {
    // Comes before the template is instantiated, so that the type name VirtualCamera in the text
    // is known by then.
    engine::RegisterCameraComponents();
    const camerastest::TemplateFromText source(R"({
        "name": "Rig",
        "children": [
            {"name": "Target", "position": [3, 0, 0]},
            {"name": "Play", "components": [{"type": "VirtualCamera", "priority": 30, "follow": "Target",
             "followOffset": [0, 2, -4], "followDamping": [0.5, 0, 0], "lookAt": "Target",
             "lookAtOffset": [0, 1, 0], "lookAtDamping": 0.25, "fieldOfView": 45, "blendInTime": 0.5}]}
        ]})");
    auto* rig = source.Instantiate();
    auto* play = rig->GetComponentInChildren<engine::VirtualCamera>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->priority, 30);
    // The text names Target, a sibling of the camera's object, and the reference has to end up on
    // the Target of this very instance.
    EXPECT_EQ(play->follow.Get(), rig->transform().Find("Target")->gameObject());
    EXPECT_EQ(play->lookAt.Get(), play->follow.Get());
    ExpectNear(play->followDamping, {0.5f, 0, 0});
    ExpectNear(play->lookAtOffset, {0, 1, 0});
    EXPECT_FLOAT_EQ(play->lookAtDamping, 0.25f);
    EXPECT_FLOAT_EQ(play->blendInTime, 0.5f);

    Frames(1);
    // Target at {3, 0, 0} plus the offset {0, 2, -4}. The damping of 0.5 on x does not hold it
    // back, because a camera's first update stands on its goal.
    ExpectNear(CameraPosition(), {3, 2, -4});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
}

}  // namespace
