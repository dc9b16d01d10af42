// Instantiate's copy keeps every authored field of every registered component type: each
// registered field gets a sample value other than its default, the object is copied, and
// every field of the copy must hold the original's value, with a reference pointing at the
// copy of its target inside the object, or at the same resource.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/resources/text_asset.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/animator_controller.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_texture.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"

namespace {

using engine::Component;
using engine::ComponentRegistry;
using engine::ComponentType;
using engine::GameObject;
using engine::Object;

// One resource of each kind that registered fields refer to.
struct SampleResources {
    std::shared_ptr<engine::UiTexture> texture = std::make_shared<engine::UiTexture>("SampleTexture", 2, 2);
    engine::Sprite sprite{"SampleSprite", texture};
    engine::AnimatorController controller{"SampleController"};
    engine::TextAsset text{"SampleText", "sample"};

    std::vector<Object*> All() { return {texture.get(), &sprite, &controller, &text, &engine::Font::Default()}; }
};

// Where the samples' references point: new children of the original object (carrying a
// component of the wanted type, made through the registry when one fits), and resources.
class Targets final : public engine::SampleTargets {
public:
    Targets(GameObject& root, std::vector<Object*> resources) : root_(root), resources_(std::move(resources)) {}

    float NextFraction() override {
        // Steps of the golden ratio's fraction never come back to a value already given.
        fraction_ = std::fmod(fraction_ + 0.618034f, 1.0f);
        return fraction_;
    }

    GameObject& TargetObject() override {
        auto child = std::make_unique<GameObject>("Target" + std::to_string(++made_));
        GameObject& target = *child;
        root_.AddChild(std::move(child));
        return target;
    }

    Component& TargetComponent(const std::function<bool(const Component&)>& accepts,
                               const std::function<std::unique_ptr<Component>()>& make) override {
        for (const ComponentType* type : ComponentRegistry::Types()) {
            auto candidate = type->create();
            if (accepts(*candidate)) return *TargetObject().AddComponent(std::move(candidate));
        }
        if (!make) throw std::logic_error("no registered component type is of the wanted abstract type");
        return *TargetObject().AddComponent(make());
    }

    Object& TargetResource(const std::function<bool(const Object&)>& accepts) override {
        for (Object* resource : resources_) {
            if (accepts(*resource)) return *resource;
        }
        throw std::logic_error("the test has no resource of the wanted type");
    }

    std::shared_ptr<const void> SharedValue(const std::type_info& type) override {
        if (type == typeid(engine::AudioClip)) {
            return std::make_shared<const engine::AudioClip>("SampleClip", 1, engine::kOutputSampleRate,
                                                             std::vector<float>{0.5f});
        }
        throw std::logic_error(std::string("the test has no shared value of type ") + type.name());
    }

private:
    GameObject& root_;
    std::vector<Object*> resources_;
    float fraction_ = 0;
    int made_ = 0;
};

// The copy has the original's shape, so each original pairs with what stands at its place.
void MapCopies(const GameObject& original, GameObject& copy, engine::CloneMap& map) {
    map.Add(&original, &copy);
    ASSERT_EQ(copy.components().size(), original.components().size());
    for (size_t i = 0; i < original.components().size(); ++i) {
        map.Add(original.components()[i].get(), copy.components()[i].get());
    }
    ASSERT_EQ(copy.transform().childCount(), original.transform().childCount());
    for (int i = 0; i < original.transform().childCount(); ++i) {
        MapCopies(*original.transform().GetChild(i)->gameObject(), *copy.transform().GetChild(i)->gameObject(), map);
    }
}

class ComponentCopyTest : public enginetest::EngineTest {
protected:
    void SetUp() override { game::RegisterAllComponents(); }

    SampleResources resources;
};

TEST_F(ComponentCopyTest, ACopyKeepsEveryRegisteredFieldOfEveryComponentType) {
    const std::vector<const ComponentType*> types = ComponentRegistry::Types();
    ASSERT_FALSE(types.empty());
    for (const ComponentType* type : types) {
        SCOPED_TRACE(type->name);
        GameObject original(type->name);
        Component& sampled = *original.AddComponent(type->create());
        Targets targets(original, resources.All());
        for (const engine::ReflectedField& field : type->fields) field.setSample(sampled, targets);

        const std::unique_ptr<Component> fresh = type->create();
        for (const engine::ReflectedField& field : type->fields) {
            EXPECT_FALSE(field.sameAfterCopy(*fresh, sampled, engine::CloneMap{})) << field.name << " kept its default";
        }

        const std::unique_ptr<GameObject> copy = GameObject::Clone(original);
        engine::CloneMap copies;
        MapCopies(original, *copy, copies);
        const Component& copied = *copy->components().front();
        for (const engine::ReflectedField& field : type->fields) {
            EXPECT_TRUE(field.sameAfterCopy(sampled, copied, copies)) << field.name << " was lost by the copy";
        }
    }
}

}  // namespace
