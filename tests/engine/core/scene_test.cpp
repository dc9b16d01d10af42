#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneDefinition;
using enginetest::EngineTest;

struct Marker : engine::Component {
    std::string tag;
};

class SceneTest : public EngineTest {
protected:
    float preparation = 0;  // what the scene's background work reports

    void SetUp() override {
        auto add = [this](const char* name, const char* object) {
            engine.scenes().AddToBuild({name, [this] { return [this] { return preparation; }; },
                                        [object](Scene&) { GameObject::Create(object)->AddComponent<Marker>()->tag = object; }});
        };
        add("Loader", "ProgressBar");
        add("Game", "Root");
    }
};

TEST_F(SceneTest, BuildIndexAndSingleLoadReplacesScenes) {
    EXPECT_EQ(engine.scenes().buildSceneCount(), 2);
    Scene& loader = engine.scenes().LoadScene("Loader");
    EXPECT_EQ(loader.buildIndex(), 0);
    EXPECT_EQ(engine.scenes().GetActiveScene(), &loader);
    Scene& game = engine.scenes().LoadScene(1);
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_EQ(engine.scenes().GetActiveScene(), &game);
    EXPECT_THROW(engine.scenes().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AdditiveAsyncLoadReportsProgressAndWaitsForActivation) {
    Scene& loader = engine.scenes().LoadScene("Loader");
    auto operation = engine.scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    operation->completed = [&](engine::AsyncOperation&) { ++completions; };

    preparation = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(operation->progress(), 0.45f);
    preparation = 1.0f;
    Frames(3);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);  // held back
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("Root"), nullptr);

    operation->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(operation->scene(), nullptr);
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_EQ(engine.scenes().GetActiveScene(), &loader);  // additive keeps the active scene
    EXPECT_EQ(GameObject::Find("Root")->scene(), operation->scene());

    // Objects of every loaded scene are found.
    EXPECT_EQ(engine.scenes().FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_TRUE(engine.scenes().SetActiveScene(*operation->scene()));

    auto unload = engine.scenes().UnloadSceneAsync(loader);
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_EQ(engine.scenes().FindObjectOfType<Marker>()->tag, "Root");
}

TEST_F(SceneTest, ObjectsCreatedWhileBuildingGoIntoTheNewSceneAndWakeAfterIt) {
    std::vector<std::string> order;
    struct Probe : engine::Component {
        std::vector<std::string>* order = nullptr;
        void Awake() override { order->push_back(gameObject()->name() + " awake, siblings " +
                                                 std::to_string(gameObject()->scene()->rootCount())); }
    };
    engine.scenes().AddToBuild({"Built", nullptr, [&](Scene&) {
                                    for (const char* name : {"A", "B"}) {
                                        GameObject::Create(name)->AddComponent<Probe>()->order = &order;
                                    }
                                }});
    engine.scenes().CreateScene("Existing");
    Scene& built = engine.scenes().LoadScene("Built", LoadSceneMode::Additive);
    EXPECT_EQ(built.rootCount(), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"A awake, siblings 2", "B awake, siblings 2"}));
}

}  // namespace
