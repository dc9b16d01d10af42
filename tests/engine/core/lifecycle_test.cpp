/*
 * Checks when component hooks run and how long objects live. Recorder components write each hook
 * call into the fixture's journal, and the tests compare it with an exact list, clearing it
 * between stages so that only the calls of the current stage are left. Ref handles stand in for
 * raw pointers wherever an object is destroyed, because they can still be asked afterwards whether
 * their target exists. Copying and scene loading are checked the same way.
 */
#include "engine/core/clone_map.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using enginetest::EngineTest;
using enginetest::Recorder;
using enginetest::Journal;

TEST_F(EngineTest, HooksRunInFrameOrder) {
    GameObject::Create("A")->AddComponent<Recorder>(&journal, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();

    // 0.05 s at a 0.02 s physics step: two physics steps this frame.
    engine.Frame(0.05);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    engine.Frame(0.01);  // 0.01 carried over + 0.01: one step
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, AwakeWaitsUntilTheObjectIsActive) {
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>(&journal, "a");
    EXPECT_TRUE(journal.empty());
    engine.Frame(0.01);
    EXPECT_TRUE(journal.empty());

    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    recorder->SetEnabled(false);
    object->SetActive(false);
    object->SetActive(true);
    // The one OnDisable comes from SetEnabled(false); switching the object off and on afterwards
    // adds nothing.
    EXPECT_EQ(journal, (Journal{"a.OnDisable"}));  // disabled components stay quiet
    EXPECT_FALSE(recorder->isActiveAndEnabled());
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndClearsHandles) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>(&journal, "c");
    Ref<GameObject> parent_ref(parent);
    Ref<Recorder> recorder_ref(child->GetComponent<Recorder>());
    engine.Frame(0.01);
    journal.clear();

    // Destroying the parent takes the child and its component along, so both handles must go
    // empty.
    GameObject::Destroy(parent);
    EXPECT_TRUE(parent_ref);  // still there for the rest of this frame
    engine.FlushDestroyed();
    EXPECT_FALSE(parent_ref);
    EXPECT_FALSE(recorder_ref);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy"}));
    // Using an empty handle throws instead of reaching into a destroyed object.
    EXPECT_THROW(recorder_ref->enabled(), engine::NullReferenceException);
    EXPECT_EQ(engine.liveComponentCount(), 0u);
}

TEST_F(EngineTest, DestroyAfterADelayUsesGameTime) {
    // Held by a Ref, since a raw pointer could not be tested once the object is gone.
    Ref<GameObject> object(GameObject::Create("Timed"));
    GameObject::Destroy(object.Get(), 1.0f);
    Frames(9);  // 0.9 s
    EXPECT_TRUE(object);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("A");
    Ref<Recorder> recorder(object->AddComponent<Recorder>());
    GameObject::Destroy(recorder.Get());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);  // pending components are not found
    Frames(1);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object->components().empty());
}

TEST_F(EngineTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    struct Pointer : engine::Component {
        Ref<GameObject> target;
        int speed = 0;
        // Lets a copy swap references to objects inside the copied tree for their copies; without
        // it the copied target would still be the original's wheel.
        void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }
    };
    GameObject* original = GameObject::Create("Car");
    GameObject* wheel = GameObject::Create("Wheel", &original->transform());
    original->AddComponent<Recorder>(&journal, "car");
    auto* pointer = original->AddComponent<Pointer>();
    pointer->target = wheel;
    pointer->speed = 20;
    // Drops the original's own Awake and OnEnable, so the list below holds the copy's calls only.
    journal.clear();

    GameObject* copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_EQ(journal, (Journal{"car.Awake", "car.OnEnable"}));
    auto* copied = copy->GetComponent<Pointer>();
    ASSERT_NE(copied, pointer);
    EXPECT_EQ(copied->speed, 20);
    EXPECT_EQ(copied->target.Get(), copy->transform().Find("Wheel")->gameObject());

    // Instantiating a component copies its whole object and returns the matching component of the
    // copy.
    auto* copied_pointer = GameObject::Instantiate(*pointer);
    EXPECT_EQ(copied_pointer->gameObject()->name(), "Car(Clone)");
    EXPECT_EQ(copied_pointer->speed, 20);
}

TEST_F(EngineTest, FreeTemplatesStayAsleepUntilInstantiated) {
    // Constructed directly instead of through Create, the object is never active, so its
    // components do not wake.
    GameObject prototype("Coin");
    prototype.AddComponent<Recorder>(&journal, "coin");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(prototype.activeInHierarchy());
    GameObject* parent = GameObject::Create("Parent");
    GameObject* coin = GameObject::Instantiate(prototype, &parent->transform());
    EXPECT_EQ(coin->transform().parent(), &parent->transform());
    EXPECT_EQ(journal, (Journal{"coin.Awake", "coin.OnEnable"}));
}

TEST_F(EngineTest, ObjectsMarkedToSurviveOutliveASceneLoad) {
    // The function fills the scene on each load, so loading Level twice makes two separate Track
    // objects, and the handle to the first must go empty.
    engine.scenes().AddToBuild({"Level", nullptr, [](engine::Scene&) { GameObject::Create("Track"); }});
    engine.scenes().LoadScene("Level");
    Ref<GameObject> keeper(GameObject::Create("Keeper"));
    GameObject::DontDestroyOnLoad(keeper.Get());
    Ref<GameObject> track(GameObject::Find("Track"));
    ASSERT_TRUE(track);

    engine.scenes().LoadScene("Level");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(track);
    // Surviving works by moving the object into the persistent scene, which the load leaves alone.
    EXPECT_EQ(keeper->scene(), &engine.scenes().persistentScene());
    EXPECT_NE(GameObject::Find("Track"), nullptr);  // the new level's own track
}

}  // namespace
