/*
 * Gives template tests a component to load into and a way to see what arrived.
 * RegisterTestComponents ties each template field name to a TestProbe member through the component
 * registry, and ResourceTest runs it before every test and then points the resource loader at the
 * fixture tree. A test can then compare the probe's members with what the template set, and turn a
 * captured load error into text with MessageOf.
 */
#pragma once
// Components that templates in the fixture trees use, and an engine test whose resource
// root is tests/fixtures/Resources.

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "support/engine_fixture.h"

namespace enginetest {

// A new value also needs its name in the RegisterEnum call below, which maps template text to
// these values.
enum class Form { CAR, PLANE, DRILL };

// One field of every kind a template can set.
class TestProbe : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string label;
    Form form = Form::CAR;
    engine::Vector2 v2{0};
    engine::Vector3 v3{0};
    engine::Vector4 v4{0};
    // Starts as the identity, not zeros, so a probe whose template leaves it out still holds a
    // valid rotation.
    engine::Quaternion turn = engine::kIdentityRotation;
    engine::Color tint;
    engine::Color shade;
    std::vector<float> list;
    std::vector<Form> forms;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> self;
    engine::Ref<TestProbe> peer;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::GameObject> crown;
    engine::Ref<engine::TextAsset> notes;

    // Not registered as a template field: only Awake changes it, so it counts calls and not loaded
    // data.
    int awakeCalls = 0;

protected:
    void Awake() override { ++awakeCalls; }
};

class TestMarker : public engine::Component {};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::RegisterEnum<Form>({{"CAR", Form::CAR}, {"PLANE", Form::PLANE}, {"DRILL", Form::DRILL}});
    // The string is the name used in templates and the member pointer is where the value lands;
    // the two have to be kept in step when a member is renamed or added.
    engine::ComponentRegistry::Register<TestProbe>("TestProbe")
        .Field("count", &TestProbe::count)
        .Field("speed", &TestProbe::speed)
        .Field("precise", &TestProbe::precise)
        .Field("flag", &TestProbe::flag)
        .Field("label", &TestProbe::label)
        .Field("form", &TestProbe::form)
        .Field("v2", &TestProbe::v2)
        .Field("v3", &TestProbe::v3)
        .Field("v4", &TestProbe::v4)
        .Field("turn", &TestProbe::turn)
        .Field("tint", &TestProbe::tint)
        .Field("shade", &TestProbe::shade)
        .Field("list", &TestProbe::list)
        .Field("forms", &TestProbe::forms)
        .Field("target", &TestProbe::target)
        .Field("self", &TestProbe::self)
        .Field("peer", &TestProbe::peer)
        .Field("targets", &TestProbe::targets)
        .Field("crown", &TestProbe::crown)
        .Field("notes", &TestProbe::notes);
    engine::ComponentRegistry::Register<TestMarker>("TestMarker");
}

// Rethrowing is the only standard way to look inside an exception_ptr. An exception not derived
// from std::exception passes on to the caller.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

inline std::filesystem::path FixtureResources() {
    return std::filesystem::path(TRIFORM_TEST_FIXTURES) / "Resources";
}

class ResourceTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterTestComponents();
        engine::Resources::SetRoot(FixtureResources());
    }
};

}  // namespace enginetest
