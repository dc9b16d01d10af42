// Who hears that an object moved: a watcher on a transform hears a real change of its own
// or an ancestor's place, and nothing when a value is written over itself.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/internal/placement_watch.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::PlacementChange;
using engine::PlacementWatch;
using engine::Transform;
using engine::Vector3;
using enginetest::EngineTest;

struct CountingWatcher final : engine::PlacementWatcher {
    int moves = 0;
    int turns = 0;
    void PlacementChanged(PlacementChange change) override { ++(change == PlacementChange::Moved ? moves : turns); }
};

// A root, a child under it and a grandchild under that, each with a watcher; the
// root also has a second child with no watcher at all.
class PlacementWatchTest : public EngineTest {
protected:
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", &child->transform());
    GameObject* unwatched = GameObject::Create("Unwatched", &root->transform());
    CountingWatcher onRoot, onChild, onGrandchild;

    void SetUp() override {
        root->transform().SetLocalPosition({1, 2, 3});
        child->transform().SetLocalRotation(engine::EulerDegrees(0, 30, 0));
        grandchild->transform().SetLocalScale({2, 2, 2});
        PlacementWatch::Add(root->transform(), onRoot);
        PlacementWatch::Add(child->transform(), onChild);
        PlacementWatch::Add(grandchild->transform(), onGrandchild);
    }
    void TearDown() override {
        PlacementWatch::Remove(root->transform(), onRoot);
        PlacementWatch::Remove(child->transform(), onChild);
        PlacementWatch::Remove(grandchild->transform(), onGrandchild);
    }
};

TEST_F(PlacementWatchTest, OnlyRealChangesAreHeardAndTheyReachEveryWatcherBelow) {
    struct Case {
        const char* write;
        void (*apply)(Transform& root, Transform& child, Transform& grandchild);
        int rootHears, childHears, grandchildHears;  // moves and turns together
    };
    const Case cases[] = {
        {"the root's position over itself", [](Transform& r, Transform&, Transform&) { r.SetLocalPosition({1, 2, 3}); },
         0, 0, 0},
        {"the child's rotation over itself",
         [](Transform&, Transform& c, Transform&) { c.SetLocalRotation(engine::EulerDegrees(0, 30, 0)); }, 0, 0, 0},
        {"the grandchild's scale over itself",
         [](Transform&, Transform&, Transform& g) { g.SetLocalScale({2, 2, 2}); }, 0, 0, 0},
        {"the root's world position over itself", [](Transform& r, Transform&, Transform&) { r.SetPosition({1, 2, 3}); },
         0, 0, 0},
        // Equal, but not the same bits: what reads it may tell them apart.
        {"a -0 over the grandchild's 0", [](Transform&, Transform&, Transform& g) { g.SetLocalPosition({-0.0f, 0, 0}); },
         0, 0, 1},
        {"the root moved", [](Transform& r, Transform&, Transform&) { r.SetLocalPosition({4, 2, 3}); }, 1, 1, 1},
        {"the root moved past an unwatched child",
         [](Transform& r, Transform&, Transform&) { r.SetLocalPosition({5, 2, 3}); }, 1, 1, 1},
        {"the child turned", [](Transform&, Transform& c, Transform&) { c.SetLocalEulerAngles({0, 60, 0}); }, 0, 1, 1},
        {"the grandchild scaled", [](Transform&, Transform&, Transform& g) { g.SetLocalScale({3, 2, 2}); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        PlacementWatch::NewRound();
        onRoot = {};
        onChild = {};
        onGrandchild = {};
        c.apply(root->transform(), child->transform(), grandchild->transform());
        EXPECT_EQ(onRoot.moves + onRoot.turns, c.rootHears) << c.write;
        EXPECT_EQ(onChild.moves + onChild.turns, c.childHears) << c.write;
        EXPECT_EQ(onGrandchild.moves + onGrandchild.turns, c.grandchildHears) << c.write;
    }
    EXPECT_EQ(unwatched->transform().position(), (Vector3{5, 2, 3}));
}

// A watched object whose children watch nothing (a spinning coin's model) still tells
// its own watcher of a turn, and a watcher added below later hears the next change.
TEST_F(PlacementWatchTest, AWatcherAddedUnderAnUnwatchedBranchHearsTheNextMove) {
    PlacementWatch::NewRound();
    CountingWatcher late;
    GameObject* model = GameObject::Create("Model", &unwatched->transform());
    root->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(onRoot.turns, 1);
    PlacementWatch::Add(model->transform(), late);
    root->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(late.moves, 1);
    PlacementWatch::Remove(model->transform(), late);
}

}  // namespace
