// Target groups: the weighted centre, the radius that holds every member, and a camera
// that follows a group seeing this frame's centre.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/cameras/target_group.h"
#include "support/rig_fixture.h"

namespace {

using camerastest::ExpectNear;
using engine::Vector3;

// The weight sets how strongly a member pulls the centre. The radius is added to its distance from
// that centre when the group's radius is worked out.
struct Member {
    Vector3 position;
    float weight;
    float radius;
};

struct GroupCase {
    const char* name;
    std::vector<Member> members;
    Vector3 centre;
    float radius;
};

class TargetGroupShapeTest : public enginetest::EngineTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(TargetGroupShapeTest, CentreAndRadius) {
    auto* group = engine::GameObject::Create("TargetGroup")->AddComponent<engine::TargetGroup>();
    // Away from the origin, so that the cases where nothing counts can tell staying put from
    // falling back to {0, 0, 0}.
    group->transform().SetPosition({-1, -1, -1});
    for (const Member& member : GetParam().members) {
        auto* object = engine::GameObject::Create("Member");
        object->transform().SetPosition(member.position);
        group->AddMember(object, member.weight, member.radius);
    }
    // Centre and Radius already answer for the current members before a frame has run; the group's
    // own transform moves there with the frame below.
    ExpectNear(group->Centre(), GetParam().centre);
    EXPECT_NEAR(group->Radius(), GetParam().radius, 1e-4f);
    Frames(1);
    ExpectNear(group->transform().position(), GetParam().centre);
}

// The centre is the weighted mean and the radius the largest distance plus member radius. In
// Weighted the centre is (3 x 0 + 1 x 8) / 4 = 2, and the radius is the larger of 2 + 1 and 6 +
// 0.5. Weight does not scale the radius, but a member of weight 0 is left out of both. If nothing
// weighs anything, the group keeps its position and has radius 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TargetGroupShapeTest,
    ::testing::Values(GroupCase{"One", {{{3, 4, 0}, 1, 2}}, {3, 4, 0}, 2},
                      GroupCase{"Even", {{{0, 0, 0}, 1, 1}, {{10, 0, 0}, 1, 1}}, {5, 0, 0}, 6},
                      GroupCase{"Weighted", {{{0, 0, 0}, 3, 1}, {{8, 0, 0}, 1, 0.5f}}, {2, 0, 0}, 6.5f},
                      GroupCase{"ZeroWeightIgnored", {{{0, 0, 0}, 1, 1}, {{100, 0, 0}, 0, 1}}, {0, 0, 0}, 1},
                      GroupCase{"EmptyStaysPut", {}, {-1, -1, -1}, 0},
                      GroupCase{"NothingWeighs", {{{9, 9, 9}, 0, 1}}, {-1, -1, -1}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

class TargetGroupTest : public camerastest::RigTest {};

TEST_F(TargetGroupTest, AGoneMemberNoLongerCounts) {
    auto* group = engine::GameObject::Create("TargetGroup")->AddComponent<engine::TargetGroup>();
    auto* stays = engine::GameObject::Create("Stays");
    auto* goes = engine::GameObject::Create("Goes");
    goes->transform().SetPosition({10, 0, 0});
    group->AddMember(stays);
    group->AddMember(goes);
    // Destruction takes effect at the end of a frame, hence the frame that follows. If the member
    // still counted, the centre would be at x = 5 and the radius 5 + 1 = 6.
    engine::GameObject::Destroy(goes);
    Frames(1);
    ExpectNear(group->Centre(), {0, 0, 0});
    EXPECT_FLOAT_EQ(group->Radius(), 1.0f);
}

TEST_F(TargetGroupTest, BadMembersAreRefusedAndLeaveTheGroupAsItWas) {
    auto* group = engine::GameObject::Create("TargetGroup")->AddComponent<engine::TargetGroup>();
    auto* member = engine::GameObject::Create("Member");
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(group->AddMember(nullptr), std::invalid_argument);
    // Negative, NaN and infinite values, spread over weight and radius. NaN needs a check of its
    // own, since every ordering comparison with it is false and a plain test for below zero lets
    // it pass.
    for (const auto& [weight, radius] : {std::pair{-1.0f, 1.0f}, {1.0f, -1.0f}, {nan, 1.0f}, {1.0f, inf}}) {
        EXPECT_THROW(group->AddMember(member, weight, radius), std::invalid_argument) << weight << " " << radius;
    }
    // The checks come before the member is stored, so a refused call leaves no trace.
    EXPECT_TRUE(group->members().empty());
}

TEST_F(TargetGroupTest, ACameraFollowingAGroupSeesThisFramesCentre) {
    auto* group = engine::GameObject::Create("TargetGroup")->AddComponent<engine::TargetGroup>();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    b->transform().SetPosition({4, 0, 0});
    group->AddMember(a);
    group->AddMember(b);
    auto* view = MakeVirtualCamera("View", 10, {0, 0, 0});
    view->follow = group->gameObject();
    view->followOffset = {0, 0, -5};
    Frames(1);
    // The centre of 0 and 4 is x = 2, and the offset puts the camera 5 behind it.
    ExpectNear(CameraPosition(), {2, 0, -5});

    a->transform().SetPosition({10, 0, 0});
    b->transform().SetPosition({14, 0, 0});
    Frames(1);
    // Both members moved since the last frame, so the centre is now 12. The group has to update
    // before the camera that follows it; in the other order the camera would still stand at x = 2.
    ExpectNear(CameraPosition(), {12, 0, -5});
}

}  // namespace
