/*
 * Loads templates written as JSON and checks that the engine's physics and render components come
 * out with the authored values. The fixture registers both groups of components and points
 * Resources at an empty temporary folder; each test then writes Car.prefab.json there and loads it
 * as "Car". The file has to be written before the load, because a loaded template is cached until
 * the root is set again.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/resources/resource_error.h"
#include "support/resource_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::GameObject;
using engine::Resources;

class EngineComponentsTest : public enginetest::EngineTest {
protected:
    engine_test::TempDir root;

    void SetUp() override {
        // Registration comes before any load, since a template names its components by the type
        // strings registered here.
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        Resources::SetRoot(root.Path());
    }
    void Write(const std::string& json) { engine_test::WriteText(root.Path() / "Car.prefab.json", json); }
};

TEST_F(EngineComponentsTest, ATemplateComposesAModelWithACollidingBody) {
    Write(R"({
      "name": "Car",
      "components": [
        {"type": "Rigidbody", "mass": 2.5, "useGravity": false},
        {"type": "BoxCollider", "size": [1, 0.5, 2], "isTrigger": true}
      ],
      "children": [
        {"name": "Body", "position": [0, 0.5, 0],
         "components": [{"type": "MeshRenderer", "shape": "box", "size": [1, 0.5, 2], "color": "#FF0000"}]},
        {"name": "Wheel", "components": [{"type": "MeshRenderer", "shape": "cylinder", "radius": 0.3}]}
      ]})");
    GameObject* car = GameObject::Instantiate(*Resources::Load<GameObject>("Car"));

    auto* body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    auto* box = car->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (engine::Vector3{1, 0.5f, 2}));
    auto* paint = car->transform().Find("Body")->gameObject()->GetComponent<engine::MeshRenderer>();
    // Six hex digits carry no alpha, so the colour comes out opaque.
    EXPECT_EQ(paint->color, (engine::Color{1, 0, 0, 1}));
    auto* wheel = car->transform().Find("Wheel")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(wheel->shape, engine::MeshShape::Cylinder);
    EXPECT_NE(wheel->sharedMesh(), nullptr);
}

TEST_F(EngineComponentsTest, AValueTheComponentRefusesIsATemplateFault) {
    // The JSON is well formed and the radius is a number; it is the collider that rejects a
    // negative one.
    Write(R"({"components": [{"type": "SphereCollider", "radius": -1}]})");
    try {
        Resources::Load<GameObject>("Car");
        FAIL() << "expected a fault";
    } catch (const engine::ResourceError& error) {
        // The message gives the file and then the path to the value: the first component's radius.
        EXPECT_TRUE(std::string(error.what()).starts_with("Car.prefab.json: /components/0/radius: ")) << error.what();
    }
}

}  // namespace
