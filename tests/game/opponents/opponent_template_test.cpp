// The shipped opponent and crown templates load and make a complete opponent: three form
// models with the car showing, its trails, the crown anchor and the name plate.
#include <gmock/gmock.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/spline/path_follower.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "opponents/nickname_generator.h"
#include "opponents/police.h"
#include "opponents_fixture.h"
#include "support/screen_layout.h"
#include "util/assets.h"

namespace {

using engine::GameObject;

// Points the resources at the shipped assets. The base constructor has registered the game's
// components by then, which the templates need when they are loaded.
class ShippedTemplates : public opponentstest::OpponentsTest {
protected:
    ShippedTemplates() {
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
    }
};

TEST_F(ShippedTemplates, TheOpponentIsACompletePoliceCarOnItsFollower) {
    GameObject* opponent = game::Assets::Create<GameObject>("Objects/Opponent/Opponent");
    auto* police = opponent->GetComponent<game::Police>();
    // ASSERT is used where later lines follow the pointer or index the list, so a broken template
    // stops the test here instead of crashing it.
    ASSERT_NE(police, nullptr);
    ASSERT_NE(opponent->GetComponent<engine::PathFollower>(), nullptr);
    EXPECT_FLOAT_EQ(police->speed, 14);
    ASSERT_EQ(police->canvas.size(), 3u);
    // The models are kept in the order car, plane, drill, and a new opponent starts as the car.
    EXPECT_TRUE(police->canvas[0]->activeSelf());
    EXPECT_FALSE(police->canvas[1]->activeSelf());
    EXPECT_FALSE(police->canvas[2]->activeSelf());
    ASSERT_EQ(police->carTrail.size(), 2u);
    ASSERT_EQ(police->planeTrail.size(), 2u);
    // Being children of the car model, the trails disappear with it when another form is shown.
    for (auto& trail : police->carTrail) EXPECT_EQ(trail->gameObject()->transform().parent(), &police->canvas[0]->transform());
    EXPECT_NE(opponent->transform().Find("CrownPos"), nullptr);

    auto* nickname = opponent->GetComponentInChildren<game::NicknameGenerator>();
    ASSERT_NE(nickname, nullptr);
    // With a single name configured, the random choice has one possible result.
    GiveNicknames({"Comet"});
    nickname->Generate();
    EXPECT_EQ(nickname->_text->text(), "Comet");
    // The plate's canvas is drawn on the screen, so it left the opponent's hierarchy and
    // goes with it.
    EXPECT_EQ(nickname->_view->transform().parent(), nullptr);
    // The plate is no longer a child of the opponent, so it does not switch off or get destroyed
    // along with it by hierarchy alone. Both have to be passed on to it, and the lines below check
    // each.
    opponent->SetActive(false);
    EXPECT_FALSE(nickname->_view->activeSelf());
    // The Ref is taken while the nickname still exists. It turns false once its object is
    // destroyed, where a plain pointer would give no sign of it.
    engine::Ref<GameObject> plate = nickname->_view;
    GameObject::Destroy(opponent);
    Frames(1);
    EXPECT_FALSE(plate);
}

TEST_F(ShippedTemplates, TheNamePlateIsDrawnOverTheOpponentAndHiddenBehindTheCamera) {
    engine::Screen::SetSize(540, 960);
    GameObject* eye = GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    eye->transform().SetPosition({0, 6, -18});
    GameObject* opponent = game::Assets::Create<GameObject>("Objects/Opponent/Opponent");
    auto* nickname = opponent->GetComponentInChildren<game::NicknameGenerator>();
    engine::GameObject* plate = nickname->_background->gameObject();
    // The second position shows that the plate follows a moving opponent and is not placed just
    // once.
    for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{-4, 1, 3}}) {
        opponent->transform().SetPosition(at);
        Frames(1);
        // The expected place is the world position of the nickname's own transform projected to
        // pixels, and the plate must be within half a pixel of it on both axes.
        const engine::Vector3 expected = camera->WorldToScreenPoint(nickname->transform().position());
        const engine::Vector3 shown = plate->transform().position();  // screen pixels under a canvas
        EXPECT_NEAR(shown.x, expected.x, 0.5);
        EXPECT_NEAR(shown.y, expected.y, 0.5);
        EXPECT_TRUE(plate->activeSelf());
    }
    // The camera looks along positive z, and the opponent was last placed at z 3. A point behind
    // the camera can still project to screen coordinates, so the plate has to be switched off
    // explicitly.
    eye->transform().SetPosition({0, 6, 30});  // the opponent is now behind the camera
    Frames(1);
    EXPECT_FALSE(plate->activeSelf());
}

TEST_F(ShippedTemplates, TheNamePlateStaysInsideTheScreenWhereverTheOpponentIs) {
    engine::UiSystem& ui = engine::UiSystem::Install(engine);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>()->isMainCamera = true;
    eye->transform().SetPosition({0, 3, -18});
    GameObject* opponent = game::Assets::Create<GameObject>("Objects/Opponent/Opponent");
    auto* nickname = opponent->GetComponentInChildren<game::NicknameGenerator>();
    // A long name makes a wide plate, which is the hardest to keep inside a narrow screen.
    nickname->SetName("CloudHopper");  // among the longest configured names
    for (const engine::Vector2 size : uitest::kPhoneAndTabletSizes) {
        // The screen and the UI system each hold a size of their own, and both must agree before
        // the layout is measured.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        ui.SetScreenSize(size);
        // In sight, and beyond each edge of the view.
        for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{-60, 0, 0}, engine::Vector3{60, 0, 0},
                                         engine::Vector3{0, 40, 0}, engine::Vector3{0, -40, 0}}) {
            opponent->transform().SetPosition(at);
            Frames(2);  // the canvas fits the new screen, then the plate follows the opponent
            // The faults come back as a list, so a failure prints what is wrong with the layout as
            // well as the screen size and position.
            EXPECT_THAT(uitest::LayoutFaults(*nickname->_view, size), testing::IsEmpty())
                << uitest::SizeName(size) << ", the opponent at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(ShippedTemplates, EveryPartOfTheModelsIsAValidShape) {
    for (const char* path : {"Objects/Crown/Crown", "Objects/Opponent/Opponent"}) {
        GameObject* model = game::Assets::Create<GameObject>(path);
        // Passing true includes inactive objects. Without it the plane and drill models, which
        // start hidden, would go unchecked.
        const auto parts = model->GetComponentsInChildren<engine::MeshRenderer>(true);
        // Keeps the loop below from passing on a template that loaded with few or no parts.
        EXPECT_GE(parts.size(), 10u) << path;
        for (engine::MeshRenderer* part : parts) {
            EXPECT_NE(part->sharedMesh(), nullptr) << path << ": " << part->gameObject()->name();
        }
    }
}

}  // namespace
