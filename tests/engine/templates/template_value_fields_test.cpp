// Template values of the engine's own small types: layer masks by name or index, and
// particle systems whose module settings are authored as "<module>.<setting>".

#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/resources/resource_error.h"
#include "support/resource_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::GameObject;
using engine::Resources;

// The smallest component with a mask field, so that masks can be authored in a template without
// involving a real engine component.
class MaskHolder : public engine::Component {
public:
    engine::LayerMask mask;
};

class TemplateValueFieldsTest : public enginetest::EngineTest {
protected:
    engine_test::TempDir root;

    void SetUp() override {
        engine::RegisterRenderComponents();
        // Ties the JSON key "mask" to the member; the type string is what the templates below put
        // in "type".
        engine::ComponentRegistry::Register<MaskHolder>("MaskHolder").Field("mask", &MaskHolder::mask);
        engine::LayerTable::SetActive(engine::LayerTable::FromJson(R"({"layers": {"4": "Water", "10": "Ground"}})"));
        Resources::SetRoot(root.Path());
    }
    // The active layer table is global, so the names set up here are replaced by a default table
    // before another test runs.
    void TearDown() override { engine::LayerTable::SetActive(engine::LayerTable()); }

    // Each load gets a file of its own: loaded resources are cached by path.
    const GameObject* Load(const std::string& json) {
        const std::string name = "Thing" + std::to_string(++loads_);
        engine_test::WriteText(root.Path() / (name + ".prefab.json"), json);
        return Resources::Load<GameObject>(name);
    }
    // Gives the text of the load error, or "no fault" when the load succeeds, so a test that
    // expected a fault prints something readable.
    std::string FaultOf(const std::string& json) {
        try {
            Load(json);
        } catch (const engine::ResourceError& error) {
            return error.what();
        }
        return "no fault";
    }

private:
    int loads_ = 0;
};

TEST_F(TemplateValueFieldsTest, AMaskListsLayersByNameOrIndex) {
    const GameObject* thing = Load(R"({"components": [{"type": "MaskHolder", "mask": ["Ground", 4, 31]}]})");
    // Each entry sets one bit: Ground is layer 10, 4 is given by index, and 31 is the highest
    // layer although it has no name. The shifts are unsigned because bit 31 is the sign bit of an
    // int.
    EXPECT_EQ(thing->GetComponent<MaskHolder>()->mask.value, (1u << 10) | (1u << 4) | (1u << 31));
    EXPECT_EQ(Load(R"({"components": [{"type": "MaskHolder", "mask": []}]})")->GetComponent<MaskHolder>()->mask.value,
              0u);
}

TEST_F(TemplateValueFieldsTest, AMaskFaultNamesTheEntry) {
    struct Case {
        const char* mask;
        const char* fault;
    };
    // The number in the path is the position of the entry in the list: "Lava" is second, so it is
    // reported at 1. Index 32 is the first one past the range.
    for (const Case& c : {Case{R"(["Ground", "Lava"])", "/mask/1: no layer is named \"Lava\""},
                          Case{"[32]", "/mask/0: layer 32 is outside 0..31"},
                          Case{"[true]", "/mask/0: expected a layer name or index"},
                          Case{"\"Ground\"", "/mask: expected an array"}}) {
        const std::string fault =
            FaultOf(std::string(R"({"components": [{"type": "MaskHolder", "mask": )") + c.mask + "}]}");
        // Searches inside the message because the file name and the component's path come before
        // the part compared here.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.mask << " gave " << fault;
    }
}

TEST_F(TemplateValueFieldsTest, AParticleSystemSetsItsModulesByDottedKeys) {
    const GameObject* puff = Load(R"({"components": [{"type": "ParticleSystem",
        "main.duration": 0.5, "main.loop": false, "main.startColor": "#FF8000",
        "main.simulationSpace": "World", "emission.rateOverTime": 0, "emission.bursts": [[0, 12], [0.25, 3]],
        "shape.shapeType": "Sphere", "shape.radius": 0.4,
        "sizeOverLifetime.enabled": true, "colorOverLifetime.end": [1, 1, 1, 0]}]})");
    const auto& system = *puff->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(system.main.duration, 0.5f);
    EXPECT_FALSE(system.main.loop);
    // Hex 80 is 128, so the green channel is 128 / 255, slightly more than a half.
    EXPECT_EQ(system.main.startColor, (engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(system.main.simulationSpace, engine::ParticleSimulationSpace::World);
    EXPECT_FLOAT_EQ(system.emission.rateOverTime, 0);
    ASSERT_EQ(system.emission.bursts.size(), 2u);
    // A burst is authored as a pair of time and count, so [0.25, 3] releases three particles at a
    // quarter of a second.
    EXPECT_FLOAT_EQ(system.emission.bursts[1].time, 0.25f);
    EXPECT_EQ(system.emission.bursts[1].count, 3);
    EXPECT_EQ(system.shape.shapeType, engine::ParticleShapeType::Sphere);
    EXPECT_FLOAT_EQ(system.shape.radius, 0.4f);
    EXPECT_TRUE(system.sizeOverLifetime.enabled);
    EXPECT_FLOAT_EQ(system.colorOverLifetime.end.a, 0);
    EXPECT_FLOAT_EQ(system.main.startLifetime, 1);  // what is not authored keeps its default
}

TEST_F(TemplateValueFieldsTest, ABadBurstIsAFaultAtItsPlace) {
    // The three cases are a burst without a count, one with a negative time and one with a
    // negative count.
    for (const char* bursts : {"[[0]]", "[[-1, 3]]", "[[0, -3]]"}) {
        const std::string fault = FaultOf(std::string(R"({"components": [{"type": "ParticleSystem", "emission.bursts": )") +
                                          bursts + "}]}");
        // The path ends at the burst's own index, 0, which is the same for all three faults
        // whichever part of the pair is wrong.
        EXPECT_NE(fault.find("/components/0/emission.bursts/0"), std::string::npos) << bursts << " gave " << fault;
    }
}

}  // namespace
