// The path follower: a steady speed along unevenly spaced points, the follow flag, the
// ends of the path.
#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/spline/path_follower.h"
#include "support/engine_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::FollowUpdate;
using engine::GameObject;
using engine::PathFollower;
using engine::SplinePath;
using engine::SplinePoint;
using engine::Vector3;
using enginetest::EngineTest;
using tweentest::Near;

class Followers : public EngineTest {
protected:
    SplinePath* path = GameObject::Create("Track")->AddComponent<SplinePath>();
    GameObject* racer = GameObject::Create("Racer");
    PathFollower* follower = racer->AddComponent<PathFollower>();

    void SetUp() override {
        // Spacings from half a unit to forty, with bends, climbs and a straight.
        path->SetPoints({{{0, 0, 0}}, {{0.5f, 0, 0}}, {{1.5f, 0, 0.5f}}, {{40, 0, 6}}, {{42, 3, 8}},
                         {{43, 3, 12}}, {{60, 1, 12}}, {{61, 1, 12.5f}}});
        follower->spline = path;
        follower->followSpeed = 14;
    }
    Vector3 Position() const { return racer->transform().position(); }
};

TEST_F(Followers, KeepsItsSpeedWithinOnePercentHoweverThePointsAreSpaced) {
    follower->follow = true;
    Frames(1, 0.02);
    Vector3 last = Position();
    float slowest = 1e9f;
    float fastest = 0;
    int measured = 0;
    while (!follower->AtEnd()) {
        Frames(1, 0.02);
        if (follower->AtEnd()) break;  // the last step stops short at the end
        const float speed = glm::length(Position() - last) / 0.02f;
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
        last = Position();
        ++measured;
    }
    EXPECT_GT(measured, static_cast<int>(path->Length() / 14 / 0.02) - 2);  // every frame of the way
    EXPECT_GT(slowest, 14 * 0.99f);
    EXPECT_LT(fastest, 14 * 1.01f);
    EXPECT_TRUE(Near(Position(), {61, 1, 12.5f}));
}

TEST_F(Followers, SitsOnThePathUntilToldToFollowThenFacesAlongItAndStopsAtTheEnd) {
    racer->transform().SetPosition({-5, -5, -5});
    Frames(3, 0.1);
    EXPECT_TRUE(Near(Position(), {0, 0, 0}));  // put at its percent before its first frame
    follower->follow = true;
    Frames(1, 0.1);
    const auto sample = path->Evaluate(follower->percent);
    EXPECT_NEAR(path->DistanceAt(follower->percent), 1.4, 1e-3);
    EXPECT_TRUE(Near(Position(), sample.position));
    EXPECT_TRUE(Near(racer->transform().forward(), sample.direction));
    EXPECT_TRUE(Near(racer->transform().up(), sample.up));

    Frames(100, 0.1);
    EXPECT_EQ(follower->percent, 1);
    EXPECT_TRUE(follower->AtEnd());
    follower->followSpeed = -14;  // back the other way
    EXPECT_FALSE(follower->AtEnd());
    Frames(1, 0.1);
    EXPECT_NEAR(path->Length() - path->DistanceAt(follower->percent), 1.4, 1e-3);
    follower->follow = false;
    const Vector3 stopped = Position();
    Frames(5, 0.1);
    EXPECT_EQ(Position(), stopped);
}

TEST_F(Followers, CanMoveInPhysicsStepsInstead) {
    follower->updateMethod = FollowUpdate::FixedUpdate;
    follower->follow = true;
    engine.Frame(0.05);  // two 0.02 s physics steps; the rest waits for the next frame
    EXPECT_NEAR(path->DistanceAt(follower->percent), 14 * 0.04, 1e-4);
}

TEST_F(Followers, WithoutAPathItStaysWhereItIs) {
    follower->follow = true;
    follower->spline = nullptr;
    racer->transform().SetPosition({3, 3, 3});
    Frames(2, 0.1);
    EXPECT_EQ(Position(), Vector3(3, 3, 3));
    SplinePath* empty = GameObject::Create("Empty")->AddComponent<SplinePath>();
    follower->spline = empty;
    Frames(2, 0.1);
    EXPECT_EQ(Position(), Vector3(3, 3, 3));

    follower->spline = path;
    GameObject::Destroy(path->gameObject());
    Frames(1, 0.1);  // the path goes at the end of this frame
    EXPECT_FALSE(follower->spline);
    const Vector3 last = Position();
    Frames(2, 0.1);
    EXPECT_EQ(Position(), last);
}

}  // namespace
