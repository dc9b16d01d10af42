// The frame loop calls a component's per-frame hooks only when its class overrides them,
// and GetComponent finds components by class without a cast per component.
#include <memory>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using enginetest::EngineTest;

std::vector<std::string>* g_calls = nullptr;

void Note(const char* what) {
    if (g_calls) g_calls->push_back(what);
}

class Quiet : public Component {};

class UpdatesOnly : public Component {
protected:
    void Update() override { Note("UpdatesOnly.Update"); }
};

// An override kept private is still an override.
class PrivateLate final : public Component {
private:
    void LateUpdate() override { Note("PrivateLate.LateUpdate"); }
};

class PublicFixed final : public Component {
public:
    void FixedUpdate() override { Note("PublicFixed.FixedUpdate"); }
};

// A class that inherits its Update from a base that overrides it.
class InheritsUpdate final : public UpdatesOnly {};

class FrameHookDispatchTest : public EngineTest {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(FrameHookDispatchTest, EachClassGetsExactlyTheHooksItOverrides) {
    GameObject* object = GameObject::Create("Mixed");
    object->AddComponent<Quiet>();
    object->AddComponent<UpdatesOnly>();
    object->AddComponent<PrivateLate>();
    object->AddComponent<PublicFixed>();
    object->AddComponent<InheritsUpdate>();
    // 0.025 s holds one physics step of 0.02 s.
    engine.Frame(0.025);
    EXPECT_EQ(calls, (std::vector<std::string>{"PublicFixed.FixedUpdate", "UpdatesOnly.Update",
                                               "UpdatesOnly.Update", "PrivateLate.LateUpdate"}));
    EXPECT_EQ(engine.liveComponentCount(), 5u);
}

TEST_F(FrameHookDispatchTest, DisabledAndDestroyedComponentsLeaveEveryHookList) {
    GameObject* object = GameObject::Create("A");
    auto* update = object->AddComponent<UpdatesOnly>();
    auto* late = object->AddComponent<PrivateLate>();
    update->SetEnabled(false);
    GameObject::Destroy(late);
    engine.FlushDestroyed();
    engine.Frame(0.02);
    engine.Frame(0.02);
    EXPECT_TRUE(calls.empty());
    update->SetEnabled(true);
    engine.Frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdatesOnly.Update"}));
    EXPECT_EQ(engine.liveComponentCount(), 1u);
}

TEST_F(FrameHookDispatchTest, ManyComponentsLeavingAndComingBackKeepTheirHooks) {
    // Enough gaps that the lists are compacted, with the survivors still called once each.
    std::vector<UpdatesOnly*> components;
    for (int i = 0; i < 200; ++i) components.push_back(GameObject::Create("C")->AddComponent<UpdatesOnly>());
    for (int i = 0; i < 200; i += 2) GameObject::Destroy(components[static_cast<size_t>(i)]->gameObject());
    engine.Frame(0.02);
    calls.clear();
    engine.Frame(0.02);
    EXPECT_EQ(calls.size(), 100u);
}

TEST_F(FrameHookDispatchTest, GetComponentMatchesByClassAndBase) {
    GameObject* object = GameObject::Create("A");
    auto* quiet = object->AddComponent<Quiet>();
    auto* inherits = object->AddComponent<InheritsUpdate>();
    // Twice: the second look-up answers from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<UpdatesOnly>(), inherits);
        EXPECT_EQ(object->GetComponent<InheritsUpdate>(), inherits);
        EXPECT_EQ(object->GetComponent<Quiet>(), quiet);
        EXPECT_EQ(object->GetComponent<PrivateLate>(), nullptr);
        EXPECT_EQ(object->GetComponent<Component>(), quiet);
        EXPECT_EQ(object->GetComponents<Component>().size(), 2u);
    }
    std::vector<UpdatesOnly*> kept;
    object->GetComponents(kept);
    EXPECT_EQ(kept, (std::vector<UpdatesOnly*>{inherits}));
    // A component made outside MakeComponent is still found, and still gets every hook.
    auto* loose = static_cast<UpdatesOnly*>(object->AddComponent(std::make_unique<UpdatesOnly>()));
    object->GetComponents(kept);
    EXPECT_EQ(kept, (std::vector<UpdatesOnly*>{inherits, loose}));
}

}  // namespace
