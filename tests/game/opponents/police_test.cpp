// The race opponent: a constant speed along its path whatever happens around it, and
// one visible form model at a time with the trails of that form.
#include "opponents/police.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/spline/path_follower.h"
#include "engine/spline/spline_path.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::PathFollower;
using engine::SplinePath;
using engine::TrailRenderer;
using game::Police;

// Sets up a path, a prototype and a copy of it for each test. The path is made while the members
// are initialised, which works because the base class has already started the engine.
class PoliceTest : public enginetest::EngineTest {
protected:
    SplinePath* path = GameObject::Create("OpponentPath")->AddComponent<SplinePath>();
    GameObject prototype{"Opponent"};
    GameObject* opponent = nullptr;
    Police* police = nullptr;
    PathFollower* follower = nullptr;

    PoliceTest() {
        // Uneven spacing, a climb and a dip: the speed must not depend on them.
        path->SetPoints({{{0, 0, 0}}, {{2, 0, 0}}, {{30, 4, 0}}, {{45, -3, 1}}, {{120, 0, 0}}});
    }

    // The callback edits the prototype before it is copied, so the opponent begins life with those
    // values. The pointers kept for the tests are to the copy's components, not the prototype's.
    void Build(std::function<void(Police&)> author = {}) {
        auto* authoredFollower = prototype.AddComponent<PathFollower>();
        authoredFollower->spline = path;
        // Moves the follower in fixed steps, so its speed is measured against a steady time step.
        authoredFollower->updateMethod = engine::FollowUpdate::FixedUpdate;
        auto* authored = prototype.AddComponent<Police>();
        if (author) author(*authored);
        opponent = GameObject::Instantiate(prototype);
        police = opponent->GetComponent<Police>();
        follower = opponent->GetComponent<PathFollower>();
    }
};

TEST_F(PoliceTest, GivesItsFollowerTheDefaultSpeedOf14BeforeTheFirstFrame) {
    Build();
    // Copying the prototype is not enough to hand over the speed. That happens during the first
    // frame, so a test that measures motion must let one pass.
    EXPECT_FLOAT_EQ(follower->followSpeed, 1);  // the follower's own value until then
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(follower->followSpeed, 14);
    EXPECT_EQ(police->follower.Get(), follower);
}

TEST_F(PoliceTest, RunsAtExactlyItsSpeedForTheWholeRace) {
    Build([](Police& authored) { authored.speed = 14; });
    Frames(1, 0.02);
    // Movement is switched on after the first frame, when the follower has its speed of 14.
    follower->follow = true;
    // What the player does must not matter: a rival racing far ahead changes nothing.
    GameObject* player = GameObject::Create("Player");
    double travelled = 0;
    engine::Vector3 last = opponent->transform().position();
    float slowest = 1e9f;
    float fastest = 0;
    int frames = 0;
    // The limit turns a follower that never arrives into a failed check instead of an endless
    // loop. The path is a little over 122 units, or about 440 frames at 0.28 units each, so 1000
    // leaves plenty of room.
    while (!follower->AtEnd() && frames < 1000) {
        player->transform().Translate({3, 0, 0});
        Frames(1, 0.02);
        const engine::Vector3 now = opponent->transform().position();
        // The last step is cut short at the end of the path and would look like a slow one, so it
        // is left out of the speed limits. Its distance still counts towards the total.
        if (!follower->AtEnd()) {
            const float speed = glm::length(now - last) / 0.02f;
            slowest = std::min(slowest, speed);
            fastest = std::max(fastest, speed);
        }
        travelled += static_cast<double>(glm::length(now - last));
        last = now;
        ++frames;
    }
    EXPECT_TRUE(follower->AtEnd());
    EXPECT_GT(slowest, 14 * 0.99f);
    EXPECT_LT(fastest, 14 * 1.01f);
    // The whole path at 14 units a second, give or take the last step.
    EXPECT_NEAR(frames * 0.02, path->Length() / 14.0, 0.04);
    // Positions are joined by straight lines, which cut the curves slightly, so the sum may differ
    // from the path's length by one percent.
    EXPECT_NEAR(travelled, path->Length(), path->Length() * 0.01);
}

TEST_F(PoliceTest, EachFormShowsOneModelAndItsTrailsAndPuffsOnce) {
    GameObject* poofTemplate = GameObject::Create("Poof");
    poofTemplate->AddComponent<engine::ParticleSystem>();
    // The order matters, because a form is shown by its index in canvas: 0 for the car, 1 for the
    // plane, 2 for the drill.
    const std::vector<std::string> forms = {"Car", "Plane", "Drill"};
    for (const std::string& form : forms) {
        auto model = std::make_unique<GameObject>(form);
        prototype.AddChild(std::move(model));
    }
    auto carWheel = std::make_unique<GameObject>("CarTrail");
    carWheel->AddComponent<TrailRenderer>();
    prototype.AddChild(std::move(carWheel));
    auto wingTip = std::make_unique<GameObject>("PlaneTrail");
    wingTip->AddComponent<TrailRenderer>();
    prototype.AddChild(std::move(wingTip));
    Build([&](Police& authored) {
        for (const std::string& form : forms) {
            authored.canvas.emplace_back(prototype.transform().Find(form)->gameObject());
        }
        authored.carTrail.emplace_back(prototype.transform().Find("CarTrail")->gameObject()->GetComponent<TrailRenderer>());
        authored.planeTrail.emplace_back(
            prototype.transform().Find("PlaneTrail")->gameObject()->GetComponent<TrailRenderer>());
        authored._poof = poofTemplate->GetComponent<engine::ParticleSystem>();
    });
    // Away from the origin, so a puff left at its default position would be noticed.
    opponent->transform().SetPosition({5, 1, 2});

    struct Case {
        void (Police::*switchTo)();
        int shown;
        bool carTrail;
        bool planeTrail;
    };
    // Starts with the plane and ends with the car, so that every row is a real change of form. The
    // drill has no trails, and both kinds must stop for it.
    const std::vector<Case> cases = {
        {&Police::plane, 1, false, true}, {&Police::drill, 2, false, false}, {&Police::car, 0, true, false}};
    size_t puffs = 0;
    for (const Case& c : cases) {
        (police->*c.switchTo)();
        // No frame runs between the switches, so earlier puffs are still in the scene and the
        // count goes 1, 2, 3. A switch that puffed twice or not at all would break it.
        ++puffs;
        for (int form = 0; form < 3; ++form) {
            EXPECT_EQ(police->canvas[static_cast<size_t>(form)]->activeSelf(), form == c.shown) << forms[static_cast<size_t>(form)];
        }
        EXPECT_EQ(police->carTrail[0]->emitting, c.carTrail);
        EXPECT_EQ(police->planeTrail[0]->emitting, c.planeTrail);
        std::vector<GameObject*> clones;
        for (GameObject* root : opponent->scene()->GetRootGameObjects()) {
            if (root->name() == "Poof(Clone)") clones.push_back(root);
        }
        ASSERT_EQ(clones.size(), puffs);
        // The last clone in the list is taken as the newest, the one made by this switch.
        EXPECT_EQ(clones.back()->transform().position(), (engine::Vector3{5, 1, 2}));
        EXPECT_TRUE(clones.back()->GetComponent<engine::ParticleSystem>()->isPlaying());
    }
}

TEST_F(PoliceTest, ACraterIsLeftWhereTheOpponentIsTurnedAboutZ) {
    GameObject* crater = GameObject::Create("Crater");
    Build([&](Police& authored) { authored._crater = crater; });
    opponent->transform().SetPosition({7, 0, -1});
    police->CraterSpawn(90);
    GameObject* made = GameObject::Find("Crater(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), (engine::Vector3{7, 0, -1}));
    // A turn of 90 degrees about Z carries the X axis onto the Y axis, so the crater's right side
    // must point straight up.
    const engine::Vector3 right = made->transform().rotation() * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.y, 1, 1e-5);
}

TEST_F(PoliceTest, AFormSwitchWithoutThreeModelsIsRefused) {
    // Without a callback the list of models stays empty, so picking the plane at index 1 must
    // throw rather than read past the end.
    Build();
    EXPECT_THROW(police->plane(), std::out_of_range);
}

}  // namespace
