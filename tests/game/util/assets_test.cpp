// The game's Assets facade over the engine's resources, and its error texts.

#include "util/assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/when_all.h"
#include "support/resource_fixture.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace {

using engine::GameObject;
using engine::TextAsset;
using enginetest::MessageOf;
using enginetest::ResourceTest;
using enginetest::TestProbe;
using game::Assets;
using game::NullResourcesLoadException;

// Runs call and returns the message of the E it throws.
template <class E, class Call>
std::string ErrorOf(Call call) {
    // Only E is caught. An exception of another type leaves this helper and fails the test, so a
    // matching text also proves the exception type.
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    // Returned when nothing was thrown; it matches none of the expected messages, so the
    // comparison fails with a readable value.
    return "(no error)";
}

// Persistent objects live in a scene of their own, so comparing scene addresses is enough to tell
// them from objects in the active scene.
bool IsPersistent(const GameObject* object) {
    return object->scene() == &engine::SceneManager::Current().persistentScene();
}

using AssetsTest = ResourceTest;

TEST_F(AssetsTest, LoadAndLoadAllGiveTheResourcesOrThrowNotFound) {
    EXPECT_EQ(Assets::Load<GameObject>("Cars/Car")->name(), "Car");
    EXPECT_EQ(Assets::Load<TestProbe>("Cars/Car")->label, "player");
    EXPECT_EQ(Assets::Load<TextAsset>("Texts/Greeting")->text(), "Hello, racer!\n");
    EXPECT_EQ(Assets::LoadAll<GameObject>("Mixed").size(), 2u);

    // The resource type is a template argument and cannot be stored as data, so each case carries
    // a captureless lambda that fixes the type and converts to a plain function pointer.
    struct Case {
        const char* path;
        void (*load)(const char*);
    };
    const Case cases[] = {
        // Another type at the path is as good as nothing there.
        {"Texts/Greeting", [](const char* path) { Assets::Load<GameObject>(path); }},
        {"Cars/Car", [](const char* path) { Assets::Load<TextAsset>(path); }},
        {"Mixed/Plain", [](const char* path) { Assets::Load<TestProbe>(path); }},
        {"Levels/Level12", [](const char* path) { Assets::Load<GameObject>(path); }},
        // A folder without a resource of the type, or with none at all.
        {"Texts", [](const char* path) { Assets::LoadAll<GameObject>(path); }},
        {"Empty", [](const char* path) { Assets::LoadAll<GameObject>(path); }},
        {"Nowhere", [](const char* path) { Assets::LoadAll<TextAsset>(path); }},
    };
    for (const Case& c : cases) {
        // A wrong type, a missing file and a folder without matches all give the same text, which
        // holds the path just as the caller passed it.
        EXPECT_EQ(ErrorOf<NullResourcesLoadException>([&] { c.load(c.path); }),
                  std::string("File ") + c.path + " not found.");
    }
}

TEST_F(AssetsTest, LoadAsyncYieldsNullForAnotherTypeAndReplacesLoadErrors) {
    auto car = Assets::LoadAsync<GameObject>("Cars/Car");
    auto wrongType = Assets::LoadAsync<GameObject>("Texts/Greeting");
    auto missing = Assets::LoadAsync<TextAsset>("Nope");
    // A vector holds tasks of one type, so the two GameObject loads are awaited together and the
    // TextAsset load separately.
    engine::WhenAll(std::vector{car, wrongType}).Wait();
    missing.Wait();
    // The asynchronous load yields the same object as the synchronous one, not a second copy.
    EXPECT_EQ(car.Result(), Assets::Load<GameObject>("Cars/Car"));
    // Unlike Load, which throws in these cases, LoadAsync completes normally with null for a wrong
    // type or a missing path. Callers must check the result.
    EXPECT_EQ(wrongType.Result(), nullptr);
    EXPECT_EQ(missing.Result(), nullptr);

    engine_test::TempDir root;
    engine_test::WriteText(root.Path() / "Broken.prefab.json", R"({"name": 1})");
    // The root is switched only after the checks above, since they load from the fixture's own
    // resources. The new root holds one prefab whose name is a number, which makes parsing fail.
    engine::Resources::SetRoot(root.Path());
    auto broken = Assets::LoadAsync<GameObject>("Broken");
    broken.Wait();
    // A fatal check, because rethrowing a null exception pointer below would be undefined
    // behaviour.
    ASSERT_TRUE(broken.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(broken.Exception()), NullResourcesLoadException);
    EXPECT_EQ(MessageOf(broken.Exception()), "File Broken not found.");
    // The cause is not lost: the log has it.
    EXPECT_NE(game::Log::GetHistory().find("Assets.LoadAsync: loading \"Broken\" failed: Broken.prefab.json: "
                                           "/name: expected a string, got a number"),
              std::string::npos);
}

TEST_F(AssetsTest, CreateCopiesIntoTheActiveScene) {
    GameObject* car = Assets::Create<GameObject>("Cars/Car");
    EXPECT_EQ(car->name(), "Car(Clone)");
    EXPECT_EQ(car->scene(), engine.scenes().GetActiveScene());
    EXPECT_TRUE(car->activeInHierarchy());

    TestProbe* probe = Assets::Create<TestProbe>("Cars/Car");
    EXPECT_EQ(probe->gameObject()->name(), "Car(Clone)");
    // Create returns the component on the new instance; the loaded asset keeps its own, so
    // changing the copy does not touch the asset.
    EXPECT_NE(probe, Assets::Load<TestProbe>("Cars/Car"));
    EXPECT_EQ(probe->awakeCalls, 1);

    // An existing scene object can serve as the source too. The suffix is added to the source's
    // current name, so copying a copy doubles it.
    GameObject* again = Assets::Create(car);
    EXPECT_EQ(again->name(), "Car(Clone)(Clone)");
    // Field values such as the label are carried over to the copy, and a component source returns
    // the matching component of the new object.
    EXPECT_EQ(Assets::Create(probe)->label, "player");

    // By path, Create reports a missing asset and one of another type alike, but as a
    // NullReferenceException with its own text, not as the NullResourcesLoadException of Load.
    EXPECT_EQ(ErrorOf<engine::NullReferenceException>([] { Assets::Create<GameObject>("Nope"); }),
              "Asset at path \"Nope\" not found");
    EXPECT_EQ(ErrorOf<engine::NullReferenceException>([] { Assets::Create<GameObject>("Texts/Greeting"); }),
              "Asset at path \"Texts/Greeting\" not found");
    // A null argument gets the message about a null asset rather than the one that quotes a path.
    EXPECT_EQ(ErrorOf<engine::NullReferenceException>([] { Assets::Create<GameObject>(nullptr); }),
              "Asset is null, it cant be instantiated");
    EXPECT_EQ(ErrorOf<engine::NullReferenceException>([] { Assets::Create<TestProbe>(nullptr); }),
              "Asset is null, it cant be instantiated");
}

TEST_F(AssetsTest, CreateImmortalSurvivesSceneLoads) {
    // The scene has to be in the build list before LoadScene can find it by name further down.
    engine.scenes().AddToBuild({"Next", nullptr, nullptr});
    GameObject* kept = Assets::CreateImmortal<GameObject>("Cars/Car");
    TestProbe* keptProbe = Assets::CreateImmortal<TestProbe>("Cars/Car");
    GameObject* keptCopy = Assets::CreateImmortal(Assets::Load<GameObject>("Objects/Crown/Crown"));
    // An ordinary instance serves as the counterexample. It is held in a Ref, which tests false
    // once its object is destroyed; a raw pointer would dangle and could not be checked.
    engine::Ref<GameObject> dropped = Assets::Create<GameObject>("Cars/Car");
    EXPECT_TRUE(IsPersistent(kept));
    EXPECT_TRUE(IsPersistent(keptProbe->gameObject()));
    EXPECT_EQ(keptCopy->name(), "Crown(Clone)");

    // Loading the next scene destroys what belonged to the active one, while objects in the
    // persistent scene stay alive and active.
    engine.scenes().LoadScene("Next");
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_TRUE(keptCopy->activeInHierarchy());

    // The path form fails as Load does, the object form as Create does.
    EXPECT_EQ(ErrorOf<NullResourcesLoadException>([] { Assets::CreateImmortal<GameObject>("Nope"); }),
              "File Nope not found.");
    EXPECT_EQ(ErrorOf<engine::NullReferenceException>([] { Assets::CreateImmortal<GameObject>(nullptr); }),
              "Asset is null, it cant be instantiated");
}

TEST_F(AssetsTest, CreateAsyncFormsInstantiateOnTheMainThread) {
    // As the game starts: two persistent instances, both started before either is awaited.
    auto game = Assets::CreateImmortalAsync<GameObject>("Cars/Car");
    // The component form copies the whole prefab but yields the component, so the owner's scene is
    // reached through gameObject().
    auto windows = Assets::CreateImmortalAsync<TestProbe>("Objects/Crown/Crown");
    auto plain = Assets::CreateAsync<GameObject>("Mixed/Plain");
    auto missing = Assets::CreateAsync<GameObject>("Nope");
    engine::WhenAll(std::vector{game, plain}).Wait();
    windows.Wait();
    missing.Wait();

    EXPECT_EQ(game.Result()->name(), "Car(Clone)");
    EXPECT_TRUE(IsPersistent(game.Result()));
    EXPECT_EQ(windows.Result()->label, "crown");
    EXPECT_TRUE(IsPersistent(windows.Result()->gameObject()));
    EXPECT_EQ(plain.Result()->scene(), engine.scenes().GetActiveScene());
    // A null result reaches the instantiation, which refuses it.
    ASSERT_TRUE(missing.IsFaulted());
    // The failure differs from CreateImmortal by path: the asynchronous load gives null for the
    // missing file, and the later instantiation throws the NullReferenceException.
    EXPECT_THROW(std::rethrow_exception(missing.Exception()), engine::NullReferenceException);
}

// With one string, the text is the message as it stands. With a path and a cause, the message is
// built around the path and the cause stays available through InnerException.
TEST(NullResourcesLoadException, CarriesAMessageOrAPathWithItsCause) {
    const NullResourcesLoadException plain("File Main/Game not found.");
    EXPECT_STREQ(plain.what(), "File Main/Game not found.");
    EXPECT_EQ(plain.InnerException(), nullptr);

    const auto cause = std::make_exception_ptr(std::runtime_error("disk gone"));
    const NullResourcesLoadException wrapped("Main/Game", cause);
    EXPECT_STREQ(wrapped.what(), "The file on this path does not exist in the resources Main/Game");
    EXPECT_EQ(MessageOf(wrapped.InnerException()), "disk gone");
    // Read through the base class, the message must be the same, since handlers may catch
    // GameException only.
    const game::GameException& base = wrapped;
    EXPECT_STREQ(base.what(), wrapped.what());
}

}  // namespace
