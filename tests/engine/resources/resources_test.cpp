// Resources: paths, kinds, folders, the cache, and the background forms.

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/when_all.h"
#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "support/captured_errors.h"
#include "support/resource_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Resources;
using engine::TextAsset;
using enginetest::FixtureResources;
using enginetest::MessageOf;
using enginetest::ResourceTest;
using enginetest::TestMarker;
using enginetest::TestProbe;

// Keeps the order of the input, so comparing the result with a literal list checks the sorting as
// well as the contents. Entries are dereferenced unchecked and must not be null.
template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& resources) {
    std::vector<std::string> names;
    for (const T* resource : resources) names.push_back(resource->name());
    return names;
}

TEST_F(ResourceTest, TextAssetsAreFoundByPathWithoutExtension) {
    struct Case {
        const char* path;
        std::string contents;
        const char* name;
    };
    // The blob is built with an explicit length because its first byte is zero: from the literal
    // alone the string would end there and be empty.
    const Case cases[] = {
        {"Texts/Greeting", "Hello, racer!\n", "Greeting"},
        {"Texts/Table", "{\"a\": 1}\n", "Table"},
        {"Texts/Blob", std::string("\x00\x01\xff\x7f", 4), "Blob"},
        {"Texts/packed_bundle", "BUNDLE", "packed_bundle"},
    };
    for (const Case& c : cases) {
        const TextAsset* asset = Resources::Load<TextAsset>(c.path);
        ASSERT_NE(asset, nullptr) << c.path;
        EXPECT_EQ(asset->text(), c.contents) << c.path;
        EXPECT_EQ(std::string(asset->bytes().begin(), asset->bytes().end()), c.contents) << c.path;
        EXPECT_EQ(asset->name(), c.name);
        // Compares pointers, not contents: the second load must hand back the very object the
        // first one made.
        EXPECT_EQ(Resources::Load<TextAsset>(c.path), asset) << "loaded once";
    }
    // Index 2 holds 0xff, which equals 255 only while bytes are unsigned; a signed char would read
    // as -1 and fail the comparison.
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Blob")->bytes()[2], 0xff);
}

TEST_F(ResourceTest, AMissingResourceOrOneOfAnotherTypeIsNull) {
    EXPECT_EQ(Resources::Load<GameObject>("Texts/Greeting"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Cars/Car"), nullptr);
    // The template itself exists, as the folder listing of Mixed shows further down. Asking for a
    // component type gives null when the template's object does not carry that component.
    EXPECT_EQ(Resources::Load<TestMarker>("Mixed/Plain"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Cars/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Cars"), nullptr);  // a folder
    // Nothing outside the root, and no loose spellings.
    for (const char* path : {"", "/Cars/Car", "Cars/../Cars/Car", "Cars//Car", "Cars/Car/", "./Cars/Car",
                             "../Resources/Cars/Car", "Cars\\Car"}) {
        // Object accepts a resource of any kind, so a null here comes from the spelling of the
        // path and not from a type that does not match.
        EXPECT_EQ(Resources::Load<Object>(path), nullptr) << path;
    }
}

TEST_F(ResourceTest, OneNameCanHoldOneResourceOfEachKind) {
    const GameObject* thing = Resources::Load<GameObject>("Mixed/Thing");
    ASSERT_NE(thing, nullptr);
    EXPECT_NE(thing->GetComponent<TestMarker>(), nullptr);
    // Loading by a component type gives the component that sits on the loaded template, not a
    // separate copy of it.
    EXPECT_EQ(Resources::Load<TestMarker>("Mixed/Thing"), thing->GetComponent<TestMarker>());
    ASSERT_NE(Resources::Load<TextAsset>("Mixed/Thing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Mixed/Thing")->text(), "a thing");
    // Any kind: the first file by name.
    EXPECT_EQ(Resources::Load<Object>("Mixed/Thing"), thing);
}

TEST_F(ResourceTest, LoadAllTakesTheFolderItselfOnly) {
    using Names = std::vector<std::string>;
    // Names are sorted by character code, so capitals come before small letters and
    // "packed_bundle" ends up after "Table".
    EXPECT_EQ(NamesOf(Resources::LoadAll<TextAsset>("Texts")), (Names{"Blob", "Greeting", "Table", "packed_bundle"}));
    EXPECT_EQ(NamesOf(Resources::LoadAll<GameObject>("Mixed")), (Names{"Plain", "Thing"}));
    // A folder may be written with a trailing slash, although Load refuses one after the name of a
    // resource.
    EXPECT_EQ(NamesOf(Resources::LoadAll<GameObject>("Mixed/")), (Names{"Plain", "Thing"}));
    // Mixed holds two templates but only Thing carries the marker; templates without the asked
    // component are left out rather than listed as null.
    EXPECT_EQ(Resources::LoadAll<TestMarker>("Mixed").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Mixed").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Empty").empty());
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Objects").empty());  // only a subfolder
    EXPECT_TRUE(Resources::LoadAll<GameObject>("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAll<GameObject>("../Resources/Mixed").empty());
    // Folder loads and single loads share one cache: index 1 is Thing in the sorted order, and it
    // must be the same object that Load gives.
    EXPECT_EQ(Resources::LoadAll<GameObject>("Mixed")[1], Resources::Load<GameObject>("Mixed/Thing"));
}

TEST_F(ResourceTest, AFileThatIsNotARegularOneIsRefusedByName) {
    engine_test::TempDir root;
    // Opening a pipe for reading normally blocks until somebody writes to it, and /dev/zero never
    // reaches an end. A loader that read either one before looking at the file type would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo((root.Path() / "Stuck.prefab.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", root.Path() / "Endless.txt");
    Resources::SetRoot(root.Path());
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c : {Case{"Stuck", "Stuck.prefab.json: cannot read '"}, Case{"Endless", "Endless.txt: cannot read '"}}) {
        try {
            Resources::Load<Object>(c.path);
            // Records the failure without leaving the loop, so the other case is still tried.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const std::exception& error) {
            // Searching backwards from position 0 can only match at the very start, so this checks
            // that the message begins with the file's name.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find(", not a regular file"), std::string::npos) << error.what();
        }
    }
    // The root is shared by all users of Resources, so it is pointed back at the fixtures before
    // the temporary folder goes out of scope.
    Resources::SetRoot(FixtureResources());
}

TEST_F(ResourceTest, ANewRootDropsWhatWasLoaded) {
    // Neither a folder that does not exist nor a plain file can be a root. A refused root leaves
    // the earlier one in force, which is why Cars/Car still loads below.
    EXPECT_THROW(Resources::SetRoot(FixtureResources() / "Nowhere"), std::invalid_argument);
    EXPECT_THROW(Resources::SetRoot(FixtureResources() / "Texts/Greeting.txt"), std::invalid_argument);

    // Held through a Ref because changing the root destroys the loaded template: the Ref then
    // tests false, where a raw pointer would dangle.
    engine::Ref<GameObject> car = Resources::Load<GameObject>("Cars/Car");
    ASSERT_TRUE(car);
    GameObject* copy = GameObject::Instantiate(*car);
    engine_test::TempDir other;
    Resources::SetRoot(other.Path());
    EXPECT_FALSE(car);
    EXPECT_EQ(Resources::Load<GameObject>("Cars/Car"), nullptr);
    // Copies are the scene's own and keep working.
    EXPECT_EQ(copy->GetComponent<TestProbe>()->label, "player");
}

TEST_F(ResourceTest, WhatWasLoadedStaysUntilTheRootIsSetAgain) {
    engine_test::TempDir root;
    engine_test::WriteText(root.Path() / "Note.txt", "first");
    Resources::SetRoot(root.Path());
    const TextAsset* note = Resources::Load<TextAsset>("Note");
    ASSERT_NE(note, nullptr);
    // A file once loaded is read again only under a new root, so a change on disk
    // never swaps what a running game holds.
    engine_test::WriteText(root.Path() / "Note.txt", "second");
    EXPECT_EQ(Resources::Load<TextAsset>("Note"), note);
    EXPECT_EQ(note->text(), "first");
    // Setting the same folder again still counts as a new root and empties the cache. The note
    // pointer must not be used after this call.
    Resources::SetRoot(root.Path());
    EXPECT_EQ(Resources::Load<TextAsset>("Note")->text(), "second");
    std::filesystem::remove(root.Path() / "Note.txt");
    // Deleting the file is not enough to make the load give null; the cached note would still be
    // returned until the root is set again.
    Resources::SetRoot(root.Path());
    EXPECT_EQ(Resources::Load<TextAsset>("Note"), nullptr);
    Resources::SetRoot(FixtureResources());
}

TEST_F(ResourceTest, LoadAsyncGivesWhatLoadGives) {
    auto car = Resources::LoadAsync<GameObject>("Cars/Car");
    auto probe = Resources::LoadAsync<TestProbe>("Cars/Car");
    auto greeting = Resources::LoadAsync<TextAsset>("Texts/Greeting");
    auto wrongType = Resources::LoadAsync<GameObject>("Texts/Greeting");
    auto missing = Resources::LoadAsync<GameObject>("Cars/Nope");
    // One vector holds tasks of a single result type, so only the three GameObject loads are
    // gathered here and the other two are waited for on their own.
    auto all = engine::WhenAll(std::vector{car, wrongType, missing});
    all.Wait();
    greeting.Wait();
    probe.Wait();

    ASSERT_NE(car.Result(), nullptr);
    EXPECT_EQ(car.Result(), Resources::Load<GameObject>("Cars/Car"));
    EXPECT_EQ(probe.Result(), car.Result()->GetComponent<TestProbe>());
    EXPECT_EQ(greeting.Result(), Resources::Load<TextAsset>("Texts/Greeting"));
    // A wrong type and a missing file are ordinary results, as with Load: the task completes with
    // null and does not fault.
    EXPECT_EQ(wrongType.Result(), nullptr);
    EXPECT_EQ(missing.Result(), nullptr);
    // What the car refers to came along and is cached.
    EXPECT_EQ(car.Result()->GetComponent<TestProbe>()->crown, Resources::Load<GameObject>("Objects/Crown/Crown"));
}

TEST_F(ResourceTest, TheBackgroundReadsEverythingTheMainThreadBuilds) {
    engine_test::TempDir root;
    // Outer refers to Inner as a nested template and to Note through a field, so the background
    // read has to follow both sorts of reference to have everything in hand.
    const std::pair<const char*, const char*> files[] = {
        {"Outer.prefab.json",
         R"({"children": [{"template": "Inner"}], "components": [{"type": "TestProbe", "notes": "@res:Note"}]})"},
        {"Inner.prefab.json", R"({"name": "Inside"})"},
        {"Note.txt", "read early"},
    };
    for (const auto& [name, text] : files) engine_test::WriteText(root.Path() / name, text);
    Resources::SetRoot(root.Path());

    auto read = Resources::ReadAsync("Outer", engine::ResourceKind::Template);
    read.Wait();
    // With the files gone, Finish can succeed only from what ReadAsync already holds; a reference
    // left for later would show up here as a failed load.
    for (const auto& [name, text] : files) std::filesystem::remove(root.Path() / name);
    // Building needs the disk no more.
    auto* outer = dynamic_cast<GameObject*>(Resources::Finish(*read.Result()));
    ASSERT_NE(outer, nullptr);
    // The child takes its name from the contents of the Inner template, not from the file name or
    // the key that refers to it.
    EXPECT_EQ(outer->transform().GetChild(0)->gameObject()->name(), "Inside");
    EXPECT_EQ(outer->GetComponent<TestProbe>()->notes->text(), "read early");
}

TEST_F(ResourceTest, LoadAsyncFaultsWithTheLoadError) {
    engine_test::TempDir root;
    engine_test::WriteText(root.Path() / "Bad.prefab.json", R"({"layer": "top"})");
    engine_test::WriteText(root.Path() / "Good.prefab.json", R"({})");
    Resources::SetRoot(root.Path());

    auto bad = Resources::LoadAsync<GameObject>("Bad");
    bad.Wait();
    // Wait returns normally even when the load failed; the error stays in the task and is read
    // from Exception.
    ASSERT_TRUE(bad.IsFaulted());
    EXPECT_EQ(MessageOf(bad.Exception()), "Bad.prefab.json: /layer: expected an integer, got a string");

    // A load that outlives its root would build from the wrong tree.
    auto stale = Resources::LoadAsync<GameObject>("Good");
    // The root changes after the load has begun and before it is waited for. Good.prefab.json is
    // itself valid, so the change is the only thing that can fault the task.
    Resources::SetRoot(FixtureResources());
    stale.Wait();
    ASSERT_TRUE(stale.IsFaulted());
    EXPECT_EQ(MessageOf(stale.Exception()), "Good: the resource root changed while it was loading");
}

TEST_F(ResourceTest, PreloadingPreparesASceneAndReportsWhatFailed) {
    // With nothing to load, the very first call already reports full progress, so a scene with an
    // empty list does not wait.
    EXPECT_EQ(engine::PreloadResources({})(), 1.0f);

    engine_test::CapturedErrors errors;
    engine_test::TempDir root;
    // Works on a copy so that a broken template can be added beside the real fixtures without
    // touching them.
    std::filesystem::copy(FixtureResources(), root.Path(), std::filesystem::copy_options::recursive);
    engine_test::WriteText(root.Path() / "Bad.prefab.json", "[");
    Resources::SetRoot(root.Path());

    const GameObject* seenByBuild = nullptr;
    engine.scenes().AddToBuild({"Track",
                                [] { return engine::PreloadResources({"Cars/Car", "Texts/Greeting", "Bad", "Nope"}); },
                                [&](engine::Scene&) { seenByBuild = Resources::Load<GameObject>("Cars/Car"); }});
    auto operation = engine.scenes().LoadSceneAsync("Track");
    float last = 0;
    // The frame limit turns a load that never finishes into a failed assertion instead of an
    // endless loop. The one millisecond sleep gives the background threads real time, since Frames
    // only advances the engine's clock.
    for (int frame = 0; frame < 5000 && !operation->isDone(); ++frame) {
        Frames(1, 0.02);
        EXPECT_GE(operation->progress(), last);
        last = operation->progress();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(operation->isDone());
    // The build callback found the car, so a failed entry in the preload list does not keep the
    // scene from being built.
    ASSERT_NE(seenByBuild, nullptr);
    // Only Bad is reported. Nope is missing too, but a missing resource is a null result and not
    // an error, so it adds no line.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.lines[0].starts_with("Preload of \"Bad\" failed: Bad.prefab.json: not valid JSON"))
        << errors.lines[0];
}

}  // namespace
