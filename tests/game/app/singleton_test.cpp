// The two ways a service exists once: found in a scene, or made on first use.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "util/singleton.h"

namespace game {
namespace {

// Two empty services, one for each kind of singleton, are looked up in a fresh engine. Placed must
// be put in a scene by hand and is only found, while Made creates its own object on first use.
// Both end up in the persistent scene.
class Placed : public Singleton<Placed> {};

class Made : public LazySingleton<Made> {
public:
    // The created object's name is built from this: "Made" becomes "Made (singleton)".
    static constexpr const char* kClassName = "Made";
};

TEST(SingletonTest, FindsThePlacedComponentAndNeverCreatesOne) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("game");
    // With nothing placed the lookup gives null, and the root count below shows that it added no
    // object.
    EXPECT_EQ(Placed::Instance(), nullptr);
    EXPECT_EQ(scene.rootCount(), 0);

    auto* placed = engine::GameObject::Create("Root")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    // Found once, it is kept across scene loads.
    EXPECT_EQ(placed->gameObject()->scene(), &engine.scenes().persistentScene());

    engine::GameObject::Destroy(placed->gameObject());
    // The flush completes the destruction. The instance kept from earlier must then read as null,
    // not as a stale pointer.
    engine.FlushDestroyed();
    EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST(SingletonTest, LazySingletonAccessedTwiceCreatesOneObject) {
    engine::Engine engine;
    engine.scenes().CreateScene("game");
    Made* first = Made::Instance();
    Made* second = Made::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const auto found = engine.scenes().FindObjectsOfType<Made>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name(), "Made (singleton)");
    EXPECT_EQ(found[0]->gameObject()->scene(), &engine.scenes().persistentScene());
}

}  // namespace
}  // namespace game
