// GetComponent<RectTransform> answers from the object without a search: the answer must
// follow the rectangle through destruction and replacement as the search would.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using enginetest::EngineTest;

class DerivedRect final : public RectTransform {};

TEST_F(EngineTest, TheRectTransformFollowsDestructionAndReplacement) {
    GameObject* object = GameObject::Create("Widget");
    EXPECT_EQ(object->GetComponent<RectTransform>(), nullptr);
    object->AddComponent<engine::Image>();
    RectTransform* first = object->AddComponent<RectTransform>();
    RectTransform* second = object->AddComponent<RectTransform>();
    EXPECT_EQ(object->GetComponent<RectTransform>(), first);

    // Gone from the moment it is destroyed, before the end of the frame.
    GameObject::Destroy(first);
    EXPECT_EQ(object->GetComponent<RectTransform>(), second);
    Frames(1);
    EXPECT_EQ(object->GetComponent<RectTransform>(), second);
    GameObject::Destroy(second);
    Frames(1);
    EXPECT_EQ(object->GetComponent<RectTransform>(), nullptr);

    // A class derived from it counts, and so does one made without AddComponent<T>.
    DerivedRect* derived = object->AddComponent<DerivedRect>();
    EXPECT_EQ(object->GetComponent<RectTransform>(), derived);
    GameObject* plain = GameObject::Create("Plain");
    auto made = std::make_unique<RectTransform>();
    RectTransform* unclassified = made.get();
    plain->AddComponent(std::move(made));
    EXPECT_EQ(plain->GetComponent<RectTransform>(), unclassified);

    // A copy finds its own.
    GameObject* copy = GameObject::Instantiate(*object);
    EXPECT_NE(copy->GetComponent<RectTransform>(), nullptr);
    EXPECT_NE(copy->GetComponent<RectTransform>(), derived);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->gameObject(), copy);
}

}  // namespace
