// The one gesture from every device: mouse, finger, keyboard and scripted input.

#include <algorithm>
#include <vector>

#include "engine/input/input_script.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

using engine::KeyCode;
using engine::ScriptTime;

class GestureTest : public VehicleTest {
protected:
    PlayerControl* player = nullptr;
    std::vector<bool> heard;

    void SetUp() override {
        VehicleTest::SetUp();
        Ground(-50, 300);
        player = &SpawnPlayer();
        player->HasInput().Subscribe([this](bool held) { heard.push_back(held); });
        Step(5);
        player->ActivateGame();
    }
};

struct KeyCase {
    KeyCode key;
    float sign;
    Mode form;
};

class DragKeyTest : public GestureTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(DragKeyTest, AKeyRampsTheDragUpToItsCapAndLetsGoOnRelease) {
    const KeyCase& c = GetParam();
    const float longest = player->_maxDirectionMagnitude;
    input->PressKey(c.key);
    Step(10);
    EXPECT_EQ(player->Type(), c.form);
    EXPECT_TRUE(player->HasInput().Value());
    // The press frame stands still; every later frame ramps keyRampRate longest drags a second.
    EXPECT_NEAR(player->direction.y, c.sign * player->keyRampRate * 9 * 0.02f * longest, 1e-3f);
    Step(100);
    EXPECT_FLOAT_EQ(player->direction.y, c.sign * player->keyRampCap * longest);
    input->ReleaseKey(c.key);
    Step();
    EXPECT_FALSE(player->HasInput().Value());
    EXPECT_TRUE(player->directionChosen);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DragKeyTest,
                         testing::Values(KeyCase{KeyCode::W, 1, Mode::PLANE}, KeyCase{KeyCode::UpArrow, 1, Mode::PLANE},
                                         KeyCase{KeyCode::S, -1, Mode::DRILL},
                                         KeyCase{KeyCode::DownArrow, -1, Mode::DRILL}));

// What a player (or the novice bot) gets from holding W for a while: the pitch the plane
// has just before the key is let go.
TEST_F(GestureTest, AShortTapClimbsGentlyAndALongHoldSteeply) {
    struct Case {
        int heldFrames;
        float lowest, highest;  // degrees
    };
    for (const Case& c : {Case{5, 1, 5}, Case{25, 12, 24}, Case{80, 30, 40}}) {
        input->PressKey(KeyCode::W);
        Step(c.heldFrames);
        // The pitch is set in the physics step, which runs before the frame reads the keys.
        const float ramped = std::min(player->keyRampRate * 0.02f * static_cast<float>(c.heldFrames - 2),
                                      player->keyRampCap);
        EXPECT_NEAR(Pitch(*player), ramped * player->maxDegree, 1e-3f) << c.heldFrames << " frames";
        EXPECT_GE(Pitch(*player), c.lowest) << c.heldFrames << " frames";
        EXPECT_LE(Pitch(*player), c.highest) << c.heldFrames << " frames";
        input->ReleaseKey(KeyCode::W);
        // The release rule noses the plane down, and it lands.
        for (int frame = 0; frame < 500 && player->Type() != Mode::CAR; ++frame) Step();
        ASSERT_EQ(player->Type(), Mode::CAR);
    }
}

// The path a gamepad stick would take: any analog value the gesture is handed drags a
// virtual pointer pressed at the origin.
TEST_F(GestureTest, AnAnalogSteerDragsFromTheOriginByItsValue) {
    game::DragGesture gesture;
    const game::DragGesture::Frame press = gesture.Read({true, 0.75f}, 200);
    EXPECT_TRUE(press.pressed && press.held);
    EXPECT_EQ(press.position, Vector2(0, 0));
    const game::DragGesture::Frame held = gesture.Read({true, -0.5f}, 200);
    EXPECT_FALSE(held.pressed);
    EXPECT_EQ(held.position, Vector2(0, -100));
    EXPECT_TRUE(gesture.Read({false, 0}, 200).released);
    EXPECT_FALSE(gesture.Read({false, 0}, 200).held);
}

TEST_F(GestureTest, UpAndDownKeysTogetherHoldTheDragWhereItIs) {
    input->PressKey(KeyCode::W);
    Step(5);
    const float reached = player->direction.y;
    input->PressKey(KeyCode::DownArrow);
    Step(5);
    EXPECT_FLOAT_EQ(player->direction.y, reached);
    input->ReleaseKey(KeyCode::W);  // the other key still holds the drag, now downwards
    Step(3);
    EXPECT_TRUE(player->HasInput().Value());
    EXPECT_LT(player->direction.y, reached);
    input->ReleaseKey(KeyCode::DownArrow);
    Step();
    EXPECT_FALSE(player->HasInput().Value());
}

TEST_F(GestureTest, AFingerDragsLikeTheMouse) {
    input->TouchDown(7, {200, 300});
    Step();
    input->TouchMove(7, {200, 380});
    Step(2);
    EXPECT_EQ(player->Type(), Mode::PLANE);
    EXPECT_FLOAT_EQ(player->direction.y, 80);
    EXPECT_TRUE(player->HasInput().Value());
    input->TouchUp(7, {200, 380});
    Step();
    EXPECT_FALSE(player->HasInput().Value());
}

TEST_F(GestureTest, AScriptedDragIsThePlayersGesture) {
    input->Play(engine::InputScript().Drag(ScriptTime::Frame(0), ScriptTime::Frame(10), {270, 500}, {270, 400}));
    Step(5);
    EXPECT_EQ(player->Type(), Mode::DRILL);
    EXPECT_FLOAT_EQ(player->direction.y, -40);  // four frames of ten into the drag
    Step(6);
    EXPECT_FALSE(player->HasInput().Value());
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(GestureTest, TheDeviceThatBeganTheGestureOwnsItUntilItLetsGo) {
    Press({100, 100});
    Step();
    input->PressKey(KeyCode::S);  // ignored while the mouse drags
    DragBy(50);
    Step(3);
    EXPECT_FLOAT_EQ(player->direction.y, 50);
    Release();
    Step();
    EXPECT_FALSE(player->HasInput().Value());
}

TEST_F(GestureTest, ATapKeepsACarACarAndTheDragRunsBackToZero) {
    Press();
    Step();
    DragBy(0.05f);  // under the threshold
    Step();
    Release();
    Step();
    EXPECT_EQ(player->Type(), Mode::CAR);
    EXPECT_TRUE(player->_directionToZero.IsPlaying());
    Step(55);
    EXPECT_EQ(player->direction, Vector2(0, 0));
    EXPECT_EQ(player->Type(), Mode::CAR);
}

}  // namespace
}  // namespace vehicletest
