/*
 * Exercises the game object helpers on small hierarchies built afresh in each engine test: child
 * lookup, layers, names, placement, activation and component creation. The last test runs a tween
 * as a routine on a host component, where Frames advances the engine's time and each step reports
 * its progress to a callback. ClearName works on plain text and needs no engine.
 */
#include "util/game_object_extensions.h"

#include "support/engine_fixture.h"
#include "util/game_exception.h"
#include "util/tween.h"

namespace {

using engine::GameObject;
using enginetest::EngineTest;

TEST_F(EngineTest, GetChildFindsPathsAndNamesTheMissingChild) {
    GameObject* car = GameObject::Create("Car");
    GameObject* body = GameObject::Create("Body", &car->transform());
    GameObject* wheel = GameObject::Create("Wheel", &body->transform());
    // The path is walked one level per slash, and the result is a reference, so a missing child
    // has to be reported by an exception.
    EXPECT_EQ(&game::GetChild(*car, "Body/Wheel"), wheel);
    try {
        game::GetChild(*car, "Roof");
        FAIL() << "expected a failure";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Child not found Roof");
    }
}

// The search includes the starting transform itself. Of two siblings with the same name the first
// one wins, and its children are searched too, which is how "Gem" is reached. No match gives null,
// unlike GetChild, which throws.
TEST_F(EngineTest, FindRecursiveMatchesOnlyWhatTheParentsLookupFinds) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("Slot", &root->transform());
    GameObject::Create("Slot", &root->transform());  // a second one the parent never finds
    GameObject* deep = GameObject::Create("Gem", &first->transform());
    EXPECT_EQ(game::FindRecursive(root->transform(), "Root"), &root->transform());
    EXPECT_EQ(game::FindRecursive(root->transform(), "Slot"), &first->transform());
    EXPECT_EQ(game::FindRecursive(root->transform(), "Gem"), &deep->transform());
    EXPECT_EQ(game::FindRecursive(root->transform(), "Nothing"), nullptr);
}

TEST_F(EngineTest, SetLayerRecursiveSkipsSubtreesOnTheExceptLayer) {
    GameObject* root = GameObject::Create("Root");
    GameObject* ui = GameObject::Create("Ui", &root->transform());
    GameObject* under_ui = GameObject::Create("Label", &ui->transform());
    GameObject* mesh = GameObject::Create("Mesh", &root->transform());
    ui->SetLayer(5);
    // Sets layer 9 everywhere except below objects on layer 5. The label is on layer 0, not 5, and
    // still stays unchanged, because the walk stops at its parent.
    game::SetLayerRecursive(*root, 9, 5);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(mesh->layer(), 9);
    EXPECT_EQ(ui->layer(), 5);
    EXPECT_EQ(under_ui->layer(), 0);  // left out with its parent

    // The second argument is a bit mask, not a layer number: layer 9 matches bit 9, and -1 has
    // every bit set.
    EXPECT_TRUE(game::CompareLayers(*mesh, 1 << 9));
    EXPECT_FALSE(game::CompareLayers(*mesh, 1 << 8));
    EXPECT_TRUE(game::CompareLayers(*mesh, -1));
}

// Blanks go from inside the name as well as from its end, and repeated clone marks are all
// removed.
TEST(ClearName, StripsCloneMarksNumbersAndBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Crown(Clone)", "Crown"}, {"Enemy (1)", "Enemy"}, {"Coin (Clone)", "Coin"},
        {"Coin(Clone)(Clone)", "Coin"}, {"Big Rock", "BigRock"}, {"Plain", "Plain"},
    };
    for (const auto& [name, cleared] : cases) EXPECT_EQ(game::ClearName(name), cleared) << name;
}

TEST_F(EngineTest, PositionAndActivationShortcuts) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetPosition({0, 10, 0});
    GameObject* object = GameObject::Create("O");
    object->transform().SetPosition({1, 2, 3});
    game::SetPositionY(*object, 7);
    EXPECT_EQ(object->transform().position(), (engine::Vector3{1, 7, 3}));
    game::SetParent(*object, &parent->transform(), true);
    // Passing true keeps the world position, so the local y becomes 7 - 10 = -3.
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{1, -3, 3}));
    game::Hide(*object);
    EXPECT_FALSE(object->activeSelf());
    game::Show(*object);
    EXPECT_TRUE(object->activeSelf());
    struct Tag : engine::Component {};
    Tag* tag = game::GetOrCreate<Tag>(*object);
    // The second call must find the existing component rather than add another.
    EXPECT_EQ(game::GetOrCreate<Tag>(*object), tag);
}

struct TweenHost : engine::Component {};

TEST_F(EngineTest, RunTweenGoesFromZeroToExactlyOneAtTheFrameRate) {
    auto* host = GameObject::Create()->AddComponent<TweenHost>();
    std::vector<float> seen;
    host->StartRoutine(game::RunTween(1.0f, [&](float t) { seen.push_back(t); }));
    // Forty frames of 1/30 s last about 1.33 s, which is longer than the tween. At least 31 values
    // are due: the zero at the start and one for each of the 30 steps to 1.
    Frames(40, 1.0 / 30.0);
    ASSERT_GE(seen.size(), 31u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    EXPECT_NEAR(seen[1], 1.0f / 30, 1e-4);
    EXPECT_NEAR(seen[2], 2.0f / 30, 1e-4);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // Strictly rising values also prove that the final 1 is reported once, not again in the frames
    // left over.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

    seen.clear();
    // A zero duration skips the 0 and reports 1 at once, inside StartRoutine, since no frame runs
    // before the check.
    host->StartRoutine(game::RunTween(0, [&](float t) { seen.push_back(t); }));
    EXPECT_EQ(seen, (std::vector<float>{1.0f}));
}

}  // namespace
