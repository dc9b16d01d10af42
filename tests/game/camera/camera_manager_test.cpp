// The camera facade over the shipped rig: making it once, relaying its events once, phase
// switches and targets.

#include <gtest/gtest.h>

#include <string>

#include "app/g.h"
#include "camera/camera_manager.h"
#include "engine/cameras/camera_brain.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "game/camera/rig_test_fixture.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace {

using game::CameraManager;
using game::CameraTypeEnum;

// Exercises the static CameraManager functions against the rig from the shipped resources, which
// the base fixture prepares. Each test starts with only the two event handlers in place and calls
// Init itself where it needs a rig; after that it activates a phase, sets a target and runs frames
// before it looks at the main camera. The events belong to the class and not to a rig, so the
// fixture can subscribe before Init, and it has to unsubscribe when the test ends.
class CameraManagerTest : public cameratest::ShippedRigTest {
protected:
    void SetUp() override {
        ShippedRigTest::SetUp();
        changed_ = CameraManager::OnCameraChanged.Subscribe([this] { events.push_back("changed"); });
        ended_ = CameraManager::OnCameraBlendEnded.Subscribe([this] { events.push_back("ended"); });
    }
    void TearDown() override {
        // The handlers capture this fixture while the static events outlive it. Left subscribed,
        // they would write into a destroyed events vector as soon as a later test switched
        // cameras.
        CameraManager::OnCameraChanged.Unsubscribe(changed_);
        CameraManager::OnCameraBlendEnded.Unsubscribe(ended_);
        ShippedRigTest::TearDown();
    }

    engine::GameObject* MakePlayer(const engine::Vector3& position) {
        auto* player = engine::GameObject::Create("Player");
        player->transform().SetPosition(position);
        return player;
    }

    std::vector<std::string> events;

private:
    engine::Subscription changed_;
    engine::Subscription ended_;
};

TEST_F(CameraManagerTest, InitTwiceKeepsOneRigAndOneRelayPerEvent) {
    CameraManager::Init();
    game::CameraController* rig = CameraManager::Controller();
    // If a second Init added another relay, the single switch below would be logged as two
    // "changed" entries.
    CameraManager::Init();
    EXPECT_EQ(CameraManager::Controller(), rig);
    ASSERT_NE(CameraManager::Feedbacks(), nullptr);

    CameraManager::Activate(CameraTypeEnum::START);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    ASSERT_NE(CameraManager::Main(), nullptr);
    EXPECT_TRUE(CameraManager::Main()->isMainCamera);
}

TEST_F(CameraManagerTest, StartFramesThePlayerThenPlayBlendsToTheViewAlongTheTrackAndReportsTheEnd) {
    CameraManager::Init();
    engine::GameObject* player = MakePlayer({40, 2, 0});
    CameraManager::Activate(CameraTypeEnum::START);
    CameraManager::SetTarget(player, true);
    Frames(3);
    EXPECT_EQ(CameraManager::GetTarget(), player);
    EXPECT_EQ(CameraManager::GetActiveCamera()->type, CameraTypeEnum::START);
    const engine::Vector3 inStart = CameraManager::Main()->WorldToViewportPoint(player->transform().position());
    EXPECT_GT(inStart.x, 0.1f);
    // Viewport x runs from 0 at the left edge to 1 at the right, so the player has to stand in the
    // left half.
    EXPECT_LT(inStart.x, 0.5f);  // the way ahead takes the rest of the view
    EXPECT_GT(inStart.y, 0.1f);
    EXPECT_LT(inStart.y, 0.9f);

    // Drops what the START phase logged, so the lists below hold only the switch to PLAY.
    events.clear();
    CameraManager::Activate(CameraTypeEnum::PLAY);
    CameraManager::SetTarget(player, false);
    Frames(1);
    auto* brain = CameraManager::Main()->GetComponent<engine::CameraBrain>();
    ASSERT_TRUE(brain->IsBlending());
    const float blend = brain->ActiveBlendDuration();
    ASSERT_GT(blend, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    // Counts the blend in steps of 0.1 seconds. The cast rounds down and the extra 2 makes up for
    // it: a blend of 0.45 seconds would give 4 + 2 = 6 more frames.
    Frames(static_cast<int>(blend / 0.1f) + 2);
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "ended"}));

    // The play camera stands off to the side of the track (the track runs along +x) and
    // behind the vehicle, looks ahead along the track, and keeps up as the vehicle drives on.
    player->transform().SetPosition({140, 2, 0});
    // The vehicle has just jumped 100 units along the track, so the camera gets ten frames to
    // catch up before its position is read.
    Frames(10);
    const engine::Camera& main = *CameraManager::Main();
    const engine::Vector3 view = main.transform().position();
    EXPECT_LT(view.z, player->transform().position().z - 15);
    // The camera belongs about 18 units behind the vehicle, near x = 122, with 2 units of slack
    // either way.
    EXPECT_NEAR(view.x, 140 - 18, 2.0f);
    EXPECT_GT(main.transform().forward().x, main.transform().forward().z);
}

TEST_F(CameraManagerTest, TheWindowManagersCanvasDrawsThroughTheUiCamera) {
    auto* root = engine::GameObject::Create("G")->AddComponent<game::G>();
    auto* windows = game::Assets::Create<game::WindowsController>("Main/Windows");
    root->SetWindows(windows);
    CameraManager::Init();
    // The canvas is read only after both Init and a frame, so the test leaves open which of the
    // two hands it the camera.
    Frames(1);
    ASSERT_NE(windows->Canvas()->worldCamera(), nullptr);
    EXPECT_EQ(windows->Canvas()->worldCamera()->name(), "UI Camera");
    // worldCamera is compared with the game object that carries _uiCamera, not with the camera
    // component itself.
    EXPECT_EQ(windows->Canvas()->worldCamera(), CameraManager::Controller()->_uiCamera->gameObject());
}

TEST_F(CameraManagerTest, CallsBeforeInitAreClearErrors) {
    // Init is left out on purpose; the test depends on no rig surviving from an earlier one.
    EXPECT_THROW(CameraManager::Activate(CameraTypeEnum::PLAY), engine::NullReferenceException);
    EXPECT_THROW(CameraManager::SetTarget(nullptr), engine::NullReferenceException);
}

TEST_F(CameraManagerTest, GroupTargetIsTheRigsTargetGroup) {
    CameraManager::Init();
    engine::GameObject* a = MakePlayer({0, 0, 0});
    engine::GameObject* b = MakePlayer({10, 0, 0});
    CameraManager::Activate(CameraTypeEnum::PLAY);
    // Each pair is weight, then radius. The centre is the weighted mean of the positions, (3 * 0 +
    // 1 * 10) / 4 = 2.5 along x, and the radii 1 and 2 play no part in it.
    const std::vector<game::CameraGroupTargetParameters> parameters{{3, 1}, {1, 2}};
    CameraManager::SetTarget({a, b}, &parameters);
    Frames(2);
    engine::TargetGroup* group = CameraManager::GetTargetGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject()->name(), "TargetGroup");
    EXPECT_NEAR(group->Centre().x, 2.5f, 1e-4f);
}

}  // namespace
