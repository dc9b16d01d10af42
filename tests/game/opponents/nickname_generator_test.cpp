// The opponent's name plate: a nickname from the config, a plate as wide as the name,
// cleared when the plate is switched off, and kept facing the camera.
#include "opponents/nickname_generator.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "opponents_fixture.h"
#include "util/game_exception.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using game::NicknameGenerator;

// Assembles an opponent by hand, without the shipped template, so that the plate's authored size
// and the font size are known numbers. The prototype stays owned by the fixture, and tests work on
// the copy made from it.
class Nicknames : public opponentstest::OpponentsTest {
protected:
    std::unique_ptr<GameObject> prototype;
    GameObject* opponent = nullptr;
    NicknameGenerator* nickname = nullptr;

    // The opponent with its name plate (authored 3 x 1.5) and text of this size.
    void Build(int fontSize) {
        auto plate = std::make_unique<GameObject>("Plate");
        plate->AddComponent<RectTransform>()->SetSizeDelta({3, 1.5f});
        auto label = std::make_unique<GameObject>("Label");
        label->AddComponent<RectTransform>();
        label->AddComponent<Text>()->SetFontSize(fontSize);
        plate->AddChild(std::move(label));
        auto holder = std::make_unique<GameObject>("Nickname");
        holder->transform().SetLocalPosition({0, 2, 0});
        holder->AddChild(std::move(plate));
        auto* authored = holder->AddComponent<NicknameGenerator>();
        // The children have been moved into the tree by now and the local pointers are empty, so
        // the parts are found again by their path. The references are set before Instantiate so
        // that the copy starts with them.
        authored->_view = holder->transform().Find("Plate")->gameObject();
        authored->_background = holder->transform().Find("Plate")->gameObject()->GetComponent<RectTransform>();
        authored->_text = holder->transform().Find("Plate/Label")->gameObject()->GetComponent<Text>();
        prototype = std::make_unique<GameObject>("Opponent");
        prototype->AddChild(std::move(holder));
        opponent = GameObject::Instantiate(*prototype);
        nickname = opponent->GetComponentInChildren<NicknameGenerator>();
    }
    std::string Shown() const { return nickname->_text->text(); }
    engine::Vector2 PlateSize() const { return nickname->_background->sizeDelta(); }
};

TEST_F(Nicknames, ThePlateIsAsWideAsTheNameInUtf16UnitsAndKeepsItsHeight) {
    struct Case {
        int fontSize;
        std::string name;
        float width;
    };
    // The width is (font size * 0.5 + 0.05) times the number of UTF-16 units. At size 10 a unit
    // takes 5.05, so the three units of the third name give 15.15, where counting its four bytes
    // would give 20.2. The fourth name has four characters but five units, hence 25.25.
    const std::vector<Case> cases = {
        {4, "GearGrind1", 20.5f},          // ten characters at size 4
        {14, "Dash", 28.2f},               // (14 * 0.5 + 0.05) * 4
        {10, "Zoë", 15.15f},               // a two-byte character is one unit
        {10, "Ace\xF0\x9F\x9A\x80", 25.25f},  // a character beyond the basic plane is two
        {10, "", 0},
    };
    for (const Case& c : cases) {
        Build(c.fontSize);
        nickname->SetName(c.name);
        EXPECT_EQ(Shown(), c.name);
        EXPECT_NEAR(PlateSize().x, c.width, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(PlateSize().y, 1.5f) << c.name;
        // The frame lets the destruction take place before the next case builds its own opponent.
        GameObject::Destroy(opponent);
        Frames(1);
    }
}

TEST_F(Nicknames, GenerateShowsOnlyTheConfiguredNamesEachInTurnAndRepeatsForASeed) {
    const std::vector<std::string> configured = {"TurboTom", "DrillQueen", "SkyRider"};
    GiveNicknames(configured);
    Build(4);
    std::set<std::string> seen;
    // Sixty draws leave ample room for all three names to turn up. Comparing whole sets fails on a
    // missing name as well as on one that was not configured.
    for (int i = 0; i < 60; ++i) {
        nickname->Generate();
        seen.insert(Shown());
        // At size 4 each unit is 2.05 wide, so TurboTom takes 16.4. The byte count can stand in
        // for the units here because the names are plain ASCII.
        EXPECT_NEAR(PlateSize().x, 2.05f * static_cast<float>(Shown().size()), 1e-4);
    }
    EXPECT_EQ(seen, (std::set<std::string>(configured.begin(), configured.end())));

    std::vector<std::string> first;
    std::vector<std::string> second;
    for (auto* run : {&first, &second}) {
        // Both runs start from the same seed, so any choice drawn from another source would show
        // up as a difference between the lists.
        engine::Random::InitState(42);
        for (int i = 0; i < 8; ++i) {
            nickname->Generate();
            run->push_back(Shown());
        }
    }
    EXPECT_EQ(first, second);
}

TEST_F(Nicknames, AConfigWithoutNamesIsAClearError) {
    // The settings exist but their list is empty, so there is nothing to pick from. The error must
    // come before the label is touched, which is why the text is still empty afterwards.
    GiveNicknames({});
    Build(4);
    EXPECT_THROW(nickname->Generate(), game::GameException);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Nicknames, SwitchingThePlateOffClearsTheNameAndRestoresTheAuthoredSize) {
    Build(4);
    // Ten units at size 4 widen the plate to 20.5, so the return to 3 below is a real change.
    nickname->SetName("RoadRunner");
    // Switches off the parent and not the plate itself, as the game would with a whole opponent.
    opponent->SetActive(false);
    EXPECT_EQ(Shown(), "");
    EXPECT_FLOAT_EQ(PlateSize().x, 3);
    EXPECT_FLOAT_EQ(PlateSize().y, 1.5f);
    EXPECT_EQ(nickname->DefaultBackgroundSize(), (engine::Vector2{3, 1.5f}));
}

TEST_F(Nicknames, TheLabelTurnsToFaceTheCameraEveryFrame) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>()->isMainCamera = true;
    eye->transform().SetPosition({0, 12, -20});
    Build(4);
    // The second place is reached after the first frame, so a plate turned once at the start would
    // fail here.
    for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{40, 3, 5}}) {
        opponent->transform().SetPosition(at);
        Frames(1);
        const engine::Vector3 toCamera = glm::normalize(eye->transform().position() - nickname->_view->transform().position());
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them. This limit allows less than one degree.
        EXPECT_GT(glm::dot(nickname->_view->transform().forward(), toCamera), 0.9999f);
    }
}

}  // namespace
