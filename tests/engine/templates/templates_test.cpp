// Templates: every field kind, references inside and outside the template, embedded
// templates, and the faults a malformed template reports.

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "support/resource_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using enginetest::Form;
using enginetest::ResourceTest;
using enginetest::TestMarker;
using enginetest::TestProbe;

// Compares axis by axis with an absolute tolerance: a difference of 1e-4 or more on any one axis
// fails. It is meant for transform values, where angles may come back slightly rounded. Plain
// fields are compared exactly instead.
bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// Looks a child up by a slash-separated path and hands back a reference, so callers can compare
// addresses or chain calls without a null check of their own. A wrong path throws, which ends the
// test with the path in the message instead of dereferencing null.
GameObject& Child(const GameObject& object, const char* path) {
    engine::Transform* found = object.transform().Find(path);
    if (!found) throw std::runtime_error(std::string("no child ") + path);
    return *found->gameObject();
}

// Reads one prototype straight from Load, without instantiating it, so these are the values the
// template builder itself wrote. The expected numbers mirror the Car template in the fixture's
// resource tree; changing that template means changing them here.
TEST_F(ResourceTest, TemplateSetsEveryFieldKind) {
    const GameObject* car = Resources::Load<GameObject>("Cars/Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "Car");
    EXPECT_TRUE(Near(car->transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(car->transform().localEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(car->transform().localScale(), {2, 2, 2}));
    // The marker and the probe fetched below account for both entries, so the transform is not
    // counted among the components.
    ASSERT_EQ(car->components().size(), 2u);
    EXPECT_NE(car->GetComponent<TestMarker>(), nullptr);

    const TestProbe& probe = *car->GetComponent<TestProbe>();
    // The numbers from here on are negative or fractional where the type allows it, and the
    // fractions 20.5 and 0.125 have exact binary forms, so no rounding can hide a conversion
    // through the wrong type.
    EXPECT_EQ(probe.count, -3);
    EXPECT_FLOAT_EQ(probe.speed, 20.5f);
    EXPECT_DOUBLE_EQ(probe.precise, 0.125);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.label, "player");
    EXPECT_EQ(probe.form, Form::PLANE);
    EXPECT_EQ(probe.v2, engine::Vector2(1, 2));
    EXPECT_EQ(probe.v3, Vector3(1, 2, 3));
    EXPECT_EQ(probe.v4, engine::Vector4(1, 2, 3, 4));
    // [x, y, z, w]: half a turn about Z.
    EXPECT_EQ(probe.turn, engine::Quaternion(0, 0, 0, 1));
    // Channels written as bytes are divided by 255, so 128 (hex 80) becomes about 0.502 and 64
    // (hex 40) about 0.251. The next colour holds plain fractions, which must arrive undivided.
    EXPECT_EQ(probe.tint, (engine::Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
    EXPECT_EQ(probe.shade, (engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(probe.list, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(probe.forms, (std::vector<Form>{Form::DRILL, Form::CAR}));
    // An assertion, not an expectation, because the next line dereferences the reference.
    ASSERT_TRUE(probe.notes);
    EXPECT_EQ(probe.notes->text(), "Hello, racer!\n");

    const GameObject& body = Child(*car, "Body");
    // An inactive object and a disabled component are separate states; Body carries both, so each
    // flag is checked by itself.
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(body.GetComponent<TestProbe>()->enabled());
    EXPECT_EQ(Child(*car, "Body/Wheel").layer(), 3);
}

// The references of the Car template, checked on the prototype or on a copy of it.
void ExpectCarReferencesWithin(const GameObject& car, const GameObject* crown, const engine::TextAsset* notes) {
    // All checks below compare addresses, not contents. Run on a copy, a pointer still aimed at
    // the prototype's Wheel or Body would therefore fail, even though the two objects look alike.
    const TestProbe& probe = *car.GetComponent<TestProbe>();
    const TestProbe* bodyProbe = Child(car, "Body").GetComponent<TestProbe>();
    EXPECT_EQ(probe.target, &Child(car, "Body/Wheel"));
    EXPECT_EQ(probe.self, &car);
    // The two probes point at each other, so neither link can be filled in before both components
    // exist. This pair guards against resolving references while the tree is still being built.
    EXPECT_EQ(probe.peer, bodyProbe);
    EXPECT_EQ(bodyProbe->peer, &probe);
    // Stops this helper before the indexing below if the list has the wrong length. It leaves only
    // the helper, not the calling test, and it requires the helper to return void.
    ASSERT_EQ(probe.targets.size(), 2u);
    EXPECT_EQ(probe.targets[0], &Child(car, "Body"));
    EXPECT_EQ(probe.targets[1], &car);
    // Resources are shared, never copied.
    EXPECT_EQ(probe.crown, crown);
    EXPECT_EQ(probe.notes, notes);
}

// Runs the same reference checks twice, on the prototype and then on an instantiated copy. Crown
// and notes are loaded separately to learn their addresses, so the checks also need Load to return
// the very object the template was linked to.
TEST_F(ResourceTest, ReferencesPointInsideTheTemplateAndFollowTheCopy) {
    const GameObject* car = Resources::Load<GameObject>("Cars/Car");
    const GameObject* crown = Resources::Load<GameObject>("Objects/Crown/Crown");
    const engine::TextAsset* notes = Resources::Load<engine::TextAsset>("Texts/Greeting");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(crown, nullptr);
    ExpectCarReferencesWithin(*car, crown, notes);

    // For the copy, "self" and the second entry of "targets" must now be the copy's root, while
    // crown and notes keep the addresses used for the prototype.
    GameObject* copy = GameObject::Instantiate(*car);
    EXPECT_EQ(copy->name(), "Car(Clone)");
    ExpectCarReferencesWithin(*copy, crown, notes);
}

// Hat is the Crown template placed inside Car under another name. Its label comes through from
// Crown, and the standalone Crown must keep its own name and its own child objects.
TEST_F(ResourceTest, EmbeddedTemplateIsAnOwnCopyWithItsOverrides) {
    const GameObject* car = Resources::Load<GameObject>("Cars/Car");
    const GameObject* crown = Resources::Load<GameObject>("Objects/Crown/Crown");
    ASSERT_NE(car, nullptr);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->name(), "Crown");  // named after its file

    const GameObject& hat = Child(*car, "Hat");
    EXPECT_TRUE(Near(hat.transform().localPosition(), {0, 3, 0}));
    EXPECT_EQ(hat.layer(), 5);
    EXPECT_EQ(hat.GetComponent<TestProbe>()->label, "crown");
    // The reference inside the embedded template is resolved against Hat, not against Car's root
    // or the standalone Crown; the next check shows that the two Gems really are different
    // objects.
    EXPECT_EQ(hat.GetComponent<TestProbe>()->target, &Child(hat, "Gem"));
    EXPECT_NE(&Child(hat, "Gem"), &Child(*crown, "Gem"));
}

// A loaded prototype belongs to no scene, so it is not active in the hierarchy and its Awake does
// not run. Instantiating gives the copy an active place in the hierarchy and wakes it.
TEST_F(ResourceTest, PrototypesNeverWakeTheirCopiesDo) {
    const GameObject* car = Resources::Load<GameObject>("Cars/Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->scene(), nullptr);
    EXPECT_FALSE(car->activeInHierarchy());
    EXPECT_EQ(car->GetComponent<TestProbe>()->awakeCalls, 0);

    GameObject* copy = GameObject::Instantiate(*car);
    EXPECT_TRUE(copy->activeInHierarchy());
    // No frame runs between Instantiate and this line, so Awake must have been called before
    // Instantiate returned, and exactly once.
    EXPECT_EQ(copy->GetComponent<TestProbe>()->awakeCalls, 1);
    EXPECT_EQ(Child(*copy, "Body").GetComponent<TestProbe>()->awakeCalls, 0);  // inactive object
    // Checked again after the copy woke: the counter belongs to each object, and waking a copy
    // must not touch the prototype.
    EXPECT_EQ(car->GetComponent<TestProbe>()->awakeCalls, 0);
}

// One malformed template and the error it must produce. The common file prefix is left out of the
// message and added by the loop that runs the cases.
struct Fault {
    const char* json;
    const char* message;  // after "Bad/T.prefab.json: "
};

// Gives every call of LoadError a fresh resource root, so a template or an error from one case
// cannot affect the next, although they all use the name Bad/T.
class MalformedTemplateTest : public ResourceTest {
protected:
    // Loads json as Bad/T in a tree of its own and returns the error text.
    std::string LoadError(const std::string& json) {
        engine_test::TempDir root;
        std::filesystem::create_directories(root.Path() / "Bad");
        engine_test::WriteText(root.Path() / "Bad/T.prefab.json", json);
        // This and the next three files are companions for the cases that refer to them. Inner is
        // faulty itself, so that a fault can be reported through a reference; Note is a resource
        // but no template; A and B include each other.
        engine_test::WriteText(root.Path() / "Bad/Inner.prefab.json", R"({"name": 7})");
        engine_test::WriteText(root.Path() / "Bad/Note.txt", "note");
        engine_test::WriteText(root.Path() / "Bad/A.prefab.json", R"({"children": [{"template": "Bad/B"}]})");
        engine_test::WriteText(root.Path() / "Bad/B.prefab.json", R"({"children": [{"template": "Bad/A"}]})");
        Resources::SetRoot(root.Path());
        // Only ResourceError is caught. A fault that surfaces as another exception type escapes
        // and fails the test, so the table also pins the type.
        try {
            Resources::Load<GameObject>("Bad/T");
        } catch (const engine::ResourceError& error) {
            return error.what();
        }
        // Reached when the load does not throw. The text matches no expected message, so a fault
        // that goes unnoticed shows up as a readable mismatch.
        return "(no error)";
    }
};

// Each message is the file, the JSON path of the offending value, then the reason.
// "/components/0/speed" is the speed of the first component. A fault inside a referenced template
// is prefixed by the path of the reference, so one message can hold several files: T's child names
// A, A's child names B, and B names A again, which closes the cycle.
TEST_F(MalformedTemplateTest, FaultsNameTheFileAndTheJsonPath) {
    const Fault faults[] = {
        {R"({"components": [{"type": "TestProbe", "speed": "fast"}]})",
         "/components/0/speed: expected a number, got a string"},
        {R"({"components": [{"type": "Nope"}]})", "/components/0/type: unknown component type \"Nope\""},
        {R"({"components": [{"type": "TestProbe", "speeed": 1}]})",
         "/components/0/speeed: unknown field \"speeed\" of TestProbe"},
        {R"({"components": [{"speed": 1}]})", "/components/0: a component needs a \"type\""},
        {R"({"colour": 1})", "/colour: unknown key \"colour\" in an object"},
        {R"([])", "/: expected an object, got an array"},
        {R"({"layer": 32})", "/layer: a layer lies within 0..31, got 32"},
        {R"({"rotation": [0, 0, 0, 0]})", "/rotation: a rotation cannot be all zeros"},
        {R"({"rotation": {"euler": [1, 2]}})", "/rotation/euler: expected an array of 3 numbers"},
        {R"({"components": [{"type": "TestProbe", "count": 1.5}]})",
         "/components/0/count: expected an integer, got a number"},
        {R"({"components": [{"type": "TestProbe", "count": 3000000000}]})",
         "/components/0/count: the integer 3000000000 is out of range"},
        {R"({"components": [{"type": "TestProbe", "list": [1, "x"]}]})",
         "/components/0/list/1: expected a number, got a string"},
        {R"({"components": [{"type": "TestProbe", "form": "BOAT"}]})",
         "/components/0/form: unknown value \"BOAT\" (expected one of CAR, PLANE, DRILL)"},
        {R"({"components": [{"type": "TestProbe", "tint": "#GG0000"}]})",
         "/components/0/tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
        {R"({"components": [{"type": "TestProbe", "enabled": 1}]})",
         "/components/0/enabled: expected true or false, got a number"},
        {R"({"children": [{"name": "A", "components": [{"type": "TestProbe", "target": "B"}]}]})",
         "/children/0/components/0/target: no object at \"B\" in the template"},
        {R"({"children": [{"name": "A"}], "components": [{"type": "TestProbe", "peer": "A"}]})",
         "/components/0/peer: the object \"A\" has no TestProbe component"},
        {R"({"components": [{"type": "TestProbe", "target": 3}]})",
         "/components/0/target: expected a path inside the template or \"@res:<resource path>\", got a number"},
        {R"({"components": [{"type": "TestProbe", "crown": "@res:Nowhere"}]})",
         "/components/0/crown: there is no resource \"Nowhere\""},
        {R"({"components": [{"type": "TestProbe", "crown": "@res:Bad/Note"}]})",
         "/components/0/crown: \"@res:Bad/Note\" is not a template"},
        {R"({"components": [{"type": "TestProbe", "notes": "Body"}]})",
         "/components/0/notes: expected \"@res:<resource path>\", got \"Body\""},
        {R"({"components": [{"type": "TestProbe", "notes": "@res:Bad/Inner"}]})",
         "/components/0/notes: Bad/Inner.prefab.json: /name: expected a string, got a number"},
        {R"({"children": [{"template": "Missing/Thing"}]})",
         "/children/0/template: there is no template \"Missing/Thing\""},
        {R"({"children": [{"template": "Bad/Note"}]})", "/children/0/template: there is no template \"Bad/Note\""},
        {R"({"children": [{"template": "Bad/Inner", "components": []}]})",
         "/children/0/components: unknown key \"components\" in an embedded template"},
        {R"({"children": [{"template": "Bad/Inner"}]})",
         "/children/0/template: Bad/Inner.prefab.json: /name: expected a string, got a number"},
        {R"({"children": [{"template": "Bad/A"}]})",
         "/children/0/template: Bad/A.prefab.json: /children/0/template: Bad/B.prefab.json: /children/0/template: "
         "the templates include each other: Bad/T -> Bad/A -> Bad/B -> Bad/A"},
        {R"({"components": [{"type": "TestProbe", "crown": "@res:Bad/T"}]})",
         "/components/0/crown: the templates include each other: Bad/T -> Bad/T"},
    };
    for (const Fault& fault : faults) {
        // An expectation, so one wrong message does not hide the cases after it; the template text
        // is printed because all cases share this one test.
        EXPECT_EQ(LoadError(fault.json), std::string("Bad/T.prefab.json: ") + fault.message) << fault.json;
    }
}

// A hostile template can neither run the builder off the stack nor size a huge field.
TEST_F(MalformedTemplateTest, NestingAndArraysHaveLimits) {
    // Builds 100000 nested children around one empty object. The parser has to get through this
    // text as well, since the expected error comes from the template builder and not from JSON
    // parsing.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    std::string pointer;
    // Runs to 64 inclusive, which gives 65 segments: 64 levels are allowed, and the error names
    // the first one beyond them.
    for (int i = 0; i <= 64; ++i) pointer += "/children/0";
    EXPECT_EQ(LoadError(deep), "Bad/T.prefab.json: " + pointer + ": children nest at most 64 deep");

    // One zero here and 10000 more from the loop make 10001 elements, just one over the limit.
    std::string list = R"({"components": [{"type": "TestProbe", "list": [0)";
    for (int i = 0; i < 10000; ++i) list += ",0";
    EXPECT_EQ(LoadError(list + "]}]}"),
              "Bad/T.prefab.json: /components/0/list: an array holds at most 10000 elements, this one 10001");
}

TEST_F(MalformedTemplateTest, BrokenJsonNamesTheFile) {
    const std::string error = LoadError(R"({"name": )");
    // Only the prefix is fixed; what follows it may be worded in any way.
    EXPECT_TRUE(error.starts_with("Bad/T.prefab.json: not valid JSON: ")) << error;
}

// Loads the same name twice under one root, with the file corrected in between and no second
// SetRoot. The second load can succeed only if the failed one left no cached object or remembered
// error under that name.
TEST_F(MalformedTemplateTest, AFailedLoadLeavesNothingBehind) {
    engine_test::TempDir root;
    engine_test::WriteText(root.Path() / "T.prefab.json", R"({"children": [{"name": 1}]})");
    Resources::SetRoot(root.Path());
    EXPECT_THROW(Resources::Load<GameObject>("T"), engine::ResourceError);
    engine_test::WriteText(root.Path() / "T.prefab.json", R"({"children": [{"name": "Fixed"}]})");
    const GameObject* fixed = Resources::Load<GameObject>("T");
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->transform().GetChild(0)->gameObject()->name(), "Fixed");
}

// Uses no fixture, so it registers the test components itself; the first two checks rely on
// TestProbe and TestMarker being taken already.
TEST(ComponentRegistry, RejectsConflictingRegistrations) {
    enginetest::RegisterTestComponents();
    using engine::ComponentRegistry;
    // The first case reuses a name that belongs to another type, the second gives an already named
    // type another name.
    EXPECT_THROW(ComponentRegistry::Register<TestMarker>("TestProbe"), std::invalid_argument);
    EXPECT_THROW(ComponentRegistry::Register<TestMarker>("OtherMarker"), std::invalid_argument);
    // Here the registration itself is allowed, being the same type under the same name, and Field
    // throws: "type" is the key that selects the component in a template, so no field may use it.
    EXPECT_THROW(ComponentRegistry::Register<TestProbe>("TestProbe").Field("type", &TestProbe::label),
                 std::invalid_argument);
    EXPECT_THROW(ComponentRegistry::Register<TestProbe>("TestProbe")
                     .Field("label", &TestProbe::label)
                     .Field("label", &TestProbe::label),
                 std::invalid_argument);
    // Registering again under the same name starts afresh.
    enginetest::RegisterTestComponents();
    const engine::ComponentType* probe = ComponentRegistry::Find("TestProbe");
    ASSERT_NE(probe, nullptr);
    // Neither of the failed registrations above got as far as adding "notes", so finding it shows
    // that the full set of fields is back.
    EXPECT_NE(probe->FindField("notes"), nullptr);
    // The lookup by type still gives the first name, so the rejected "OtherMarker" left no trace.
    // An unknown name yields null and does not throw.
    EXPECT_EQ(ComponentRegistry::Find(typeid(TestMarker))->name, "TestMarker");
    EXPECT_EQ(ComponentRegistry::Find("Nope"), nullptr);
}

}  // namespace
