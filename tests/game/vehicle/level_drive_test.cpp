// Every shipped level, raced headless with the real vehicle and the real opponent: a
// driver who holds a shallow climb through every mound and over every gap (so the drill
// keeps its nose up and bursts out into flight, and a plane that a ceiling held level is
// freed by a touch down) reaches the finish first; one who never
// touches the controls falls into a pit and the opponent wins. The driver acts only
// through the pointer, as a player does.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/spline/path_follower.h"
#include "game/vehicle/track_fixture.h"
#include "util/assets.h"
#include "vehicle/player_control.h"

namespace {

using engine::Vector2;

constexpr double kStep = 0.02;       // one physics step per frame
constexpr double kTimeLimit = 60;    // seconds; a stuck vehicle never gets there
constexpr float kTakeOffLead = 3;    // take off this far before a gap
constexpr float kLandingTail = 1;    // and let go this far past it
constexpr float kClimbShare = 0.1f;  // of the longest drag: a shallow climb that clears the far edge
const Vector2 kPressAt{270, 400};

enum class Driver { Good, Idle };

struct Result {
    bool playerFirst = false;
    double seconds = 0;
    float playerX = 0;
};

struct DriveCase {
    int level;
    Driver driver;
};

class LevelDriveTest : public trackstest::TrackTest, public ::testing::WithParamInterface<DriveCase> {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
        input = &engine::Input::Install(engine);
    }

    // Whether a good driver holds the drag up at x: from just before a gap or a mound to
    // just past it.
    static bool WantsFlight(const game::TrackLayout& layout, float x) {
        const auto near = [x](float x0, float x1) { return x > x0 - kTakeOffLead && x < x1 + kLandingTail; };
        for (const game::TrackSpan& gap : layout.gaps) {
            if (near(gap.x0, gap.x1)) return true;
        }
        for (const game::TrackBlock& mound : layout.digVolumes) {
            if (near(mound.x0, mound.x1)) return true;
        }
        return false;
    }

    Result Race(int id, Driver driver) {
        auto* level = game::Assets::Create<engine::GameObject>("Levels/Level" + std::to_string(id));
        auto* player = level->transform().Find("Player")->gameObject();
        auto* opponent = level->transform().Find("Opponent")->gameObject();
        const game::TrackLayout& layout = level->GetComponentInChildren<game::TrackBuilder>()->Layout();
        // Whoever is inside the finish trigger's reach has crossed the line; a vehicle that
        // fell below the track never gets there.
        const engine::Bounds finish =
            level->transform().Find("Finish")->gameObject()->GetComponent<engine::BoxCollider>()->bounds();
        const auto crossed = [&finish](const engine::Vector3& p) {
            return p.x >= finish.min().x && p.y >= finish.min().y && p.y <= finish.max().y;
        };
        Frames(1, kStep);  // the level's first frame: everything starts
        player->GetComponent<game::PlayerControl>()->ActivateGame();
        opponent->GetComponent<engine::PathFollower>()->follow = true;

        const float climb = kClimbShare * player->GetComponent<game::PlayerControl>()->_maxDirectionMagnitude;
        bool pressed = false;
        int heldFrames = 0;
        for (double t = 0; t < kTimeLimit; t += kStep) {
            const engine::Vector3 at = player->transform().position();
            const float x = at.x;
            if (crossed(at)) return {true, t, x};
            if (crossed(opponent->transform().position())) return {false, t, x};
            const bool fly = driver == Driver::Good && WantsFlight(layout, x);
            if (fly && !pressed) {
                input->MovePointer(kPressAt);
                input->PressButton(0);
                heldFrames = 0;
            } else if (fly) {
                // Up to take off, a touch down once in the air (which frees a plane that a
                // ceiling held level), then up again.
                const bool dip = ++heldFrames == 2;
                input->MovePointer(kPressAt + Vector2{0, dip ? -climb : climb});
            } else if (pressed) {
                input->ReleaseButton(0);
            }
            pressed = fly;
            Frames(1, kStep);
        }
        return {false, kTimeLimit, player->transform().position().x};
    }

    engine::InputState* input = nullptr;
};

TEST_P(LevelDriveTest, OnlyADriverWhoUsesTheFormsWins) {
    const DriveCase& c = GetParam();
    const Result result = Race(c.level, c.driver);
    if (c.driver == Driver::Good) {
        EXPECT_TRUE(result.playerFirst) << "the opponent won; the player reached x " << result.playerX;
    } else {
        EXPECT_FALSE(result.playerFirst) << "won without touching the controls in " << result.seconds << " s";
    }
    RecordProperty("seconds", std::to_string(result.seconds));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDriveTest,
                         ::testing::ValuesIn([] {
                             std::vector<DriveCase> cases;
                             for (int id = 1; id <= 8; ++id) {
                                 cases.push_back({id, Driver::Good});
                                 cases.push_back({id, Driver::Idle});
                             }
                             return cases;
                         }()),
                         [](const auto& test) {
                             return "Level" + std::to_string(test.param.level) +
                                    (test.param.driver == Driver::Good ? "Good" : "Idle");
                         });

}  // namespace
