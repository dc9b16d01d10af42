/*
 * Builds small object trees and checks what the tree decides: world placement, sibling order,
 * look-up by name or path, active state and the search for components. Placement tests compare
 * world values with hand-computed ones, both before and after something higher up changes. Look-up
 * tests show which way each search goes and that inactive branches are left out unless asked for.
 * Calls that would break the tree, such as making a transform its own parent, must throw.
 */
#include <glm/gtc/epsilon.hpp>

#include <string>

#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using enginetest::EngineTest;
using engine::Transform;

// True only when x, y and z each differ by less than 1e-4, since rotations leave small rounding
// errors.
bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(EngineTest, WorldPositionComposesParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});

    // +Z turned 90 degrees about Y is +X, doubled by the parent's scale.
    EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
    // Setting a world position solves for the local one: (10,4,0) minus the parent's (10,0,0) is
    // (0,4,0), the turn about Y leaves that alone, and dividing by the scale of 2 gives (0,2,0).
    child->transform().SetPosition({10, 4, 0});
    EXPECT_TRUE(Near(child->transform().localPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(child->transform().lossyScale(), {2, 2, 2}));
}

// A grandchild's world place is read, then something above it changes: the next reading
// must see the change, however it was made.
TEST_F(EngineTest, WorldPlaceFollowsEveryChangeAboveAfterAReading) {
    struct Case {
        const char* change;
        void (*apply)(Transform& root, Transform& middle, Transform& other);
        Vector3 expected;
    };
    // The leaf starts at (1,0,0) + (0,1,0) = (1,1,0). Turning the root 90 degrees about Z sends
    // (x,y) to (-y,x), so (1,1) becomes (-1,1). Scaling the middle doubles only the leaf's own
    // offset, giving (1,2,0). Re-parenting with false keeps the middle's local (1,0,0), now
    // counted from the other object at 7, giving (8,1,0).
    const Case cases[] = {
        {"root moved", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({5, 0, 0}); }, {6, 1, 0}},
        {"root turned", [](Transform& root, Transform&, Transform&) { root.SetLocalEulerAngles({0, 0, 90}); },
         {-1, 1, 0}},
        {"middle scaled", [](Transform&, Transform& middle, Transform&) { middle.SetLocalScale({2, 2, 2}); },
         {1, 2, 0}},
        {"middle moved in world space",
         [](Transform&, Transform& middle, Transform&) { middle.SetPosition({0, 3, 0}); }, {0, 4, 0}},
        {"middle re-parented", [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); },
         {8, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a new tree, so one case's change cannot leak into the next.
        GameObject* root = GameObject::Create("Root");
        GameObject* other = GameObject::Create("Other");
        other->transform().SetLocalPosition({7, 0, 0});
        GameObject* middle = GameObject::Create("Middle", &root->transform());
        middle->transform().SetLocalPosition({1, 0, 0});
        GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
        leaf->transform().SetLocalPosition({0, 1, 0});
        // Position, rotation and scale are all read before the change; a result kept from these
        // readings would show up as a stale value below.
        EXPECT_TRUE(Near(leaf->transform().position(), {1, 1, 0})) << c.change;
        (void)leaf->transform().rotation();
        (void)leaf->transform().lossyScale();

        c.apply(root->transform(), middle->transform(), other->transform());
        EXPECT_TRUE(Near(leaf->transform().position(), c.expected)) << c.change;
        const Vector3 up = leaf->transform().up();
        // Wrapping the literal in std::string compares the text; two const char pointers would
        // compare addresses. +Y turned 90 degrees about Z is -X.
        const Vector3 expected_up = c.change == std::string("root turned") ? Vector3{-1, 0, 0} : Vector3{0, 1, 0};
        EXPECT_TRUE(Near(up, expected_up)) << c.change;
        const Vector3 expected_scale = c.change == std::string("middle scaled") ? Vector3{2, 2, 2} : Vector3{1, 1, 1};
        EXPECT_TRUE(Near(leaf->transform().lossyScale(), expected_scale)) << c.change;
    }
}

TEST_F(EngineTest, EulerDegreesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 200, 5}};
    for (const Vector3& angles : cases) {
        const Vector3 back = engine::ToEulerDegrees(engine::EulerDegrees(angles));
        // The same rotation, whatever angles describe it.
        const auto a = engine::EulerDegrees(angles);
        const auto b = engine::EulerDegrees(back);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped and 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << angles.x << " " << angles.y << " " << angles.z;
    }
    EXPECT_TRUE(Near(engine::ToEulerDegrees(engine::EulerDegrees({10, 20, 30})), {10, 20, 30}));
    // A negative angle comes back as its positive equivalent: -90 + 360 = 270.
    EXPECT_TRUE(Near(engine::ToEulerDegrees(engine::EulerDegrees({-90, 0, 0})), {270, 0, 0}));
}

TEST_F(EngineTest, ReparentingKeepsWorldPositionOnlyWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition({5, 0, 0});
    GameObject* b = GameObject::Create("B");
    b->transform().SetPosition({1, 1, 1});

    // With true the world position stays and the local one is recomputed: 1 - 5 = -4 along x.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_TRUE(Near(b->transform().position(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->transform().localPosition(), {-4, 1, 1}));

    // With false the local numbers stay, and without a parent they become the world position.
    b->transform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(b->transform().position(), {-4, 1, 1}));
    EXPECT_EQ(b->scene(), a->scene());

    EXPECT_THROW(a->transform().SetParent(&a->transform()), std::invalid_argument);
}

TEST_F(EngineTest, ChildrenKeepOrderAndSiblingIndex) {
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, &root->transform());
    Transform* c = root->transform().Find("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // The order is now c, a, b.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name(), "c");
    EXPECT_EQ(root->transform().GetChild(1)->gameObject()->name(), "a");
    // An index past the end means the last place, so the order becomes c, b, a.
    root->transform().GetChild(1)->SetSiblingIndex(99);
    EXPECT_EQ(root->transform().GetChild(2)->gameObject()->name(), "a");
    EXPECT_THROW(root->transform().GetChild(3), std::out_of_range);
}

TEST_F(EngineTest, FindByNameAndSlashPath) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* title = GameObject::Create("Title", &panel->transform());

    // A path given to a transform starts at its children, so it leaves out Canvas; the path for
    // GameObject::Find below starts at the root object.
    EXPECT_EQ(canvas->transform().Find("Panel/Title"), &title->transform());
    EXPECT_EQ(canvas->transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Title"), title);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Title"), title);
    // Title's own flag is untouched; it drops out of the search because its parent is inactive.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Title"), nullptr);  // only active objects are found
}

TEST_F(EngineTest, ActiveInHierarchyFollowsParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->SetActive(false);
    // The child keeps its own flag while the parent is off, which is why it comes back without a
    // call of its own.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(EngineTest, LayerIsBoundedTo32) {
    GameObject* object = GameObject::Create();
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_THROW(object->SetLayer(32), std::out_of_range);
    EXPECT_THROW(object->SetLayer(-1), std::out_of_range);
}

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};

TEST_F(EngineTest, ComponentsAreFoundByTypeIncludingBaseTypes) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", &child->transform());
    Derived* derived = child->AddComponent<Derived>();
    Other* other = grandchild->AddComponent<Other>();

    EXPECT_EQ(child->GetComponent<Base>(), derived);
    // GetComponent looks at its own object only; the InChildren and InParent forms below walk down
    // and up the tree.
    EXPECT_EQ(root->GetComponent<Base>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), derived);
    EXPECT_EQ(grandchild->GetComponentInParent<Base>(), derived);
    EXPECT_EQ(other->GetComponent<Other>(), other);
    Base* out = nullptr;
    EXPECT_TRUE(child->TryGetComponent(out));

    child->SetActive(false);
    // The component sits on the grandchild, which is inactive through its parent; passing true
    // includes such objects.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), other);
    // The two are derived and other, so transforms are not counted as components here.
    EXPECT_EQ(root->GetComponentsInChildren<engine::Component>(true).size(), 2u);
}

}  // namespace
