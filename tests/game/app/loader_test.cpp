// The loading screen: how the loader brings in the game scene, runs the start-up's
// loading steps and shows them on its bar, and its stand-in without a loader scene.

#include <gtest/gtest.h>

#include <vector>

#include "app/loader.h"
#include "app/loader_view.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {
namespace {

// Takes a few frames to load and counts how often it ran.
class SlowLoading : public ILoading {
public:
    // The number of frames Load waits for. With 0 it never suspends and finishes in the same step
    // in which it starts.
    explicit SlowLoading(int frames) : frames_(frames) {}
    engine::Routine Load() override {
        // Counted before the first wait, while finished is counted after the last one, so the two
        // differ for as long as the load is under way.
        ++started;
        for (int i = 0; i < frames_; ++i) co_await engine::NextFrame{};
        ++finished;
    }
    int started = 0;
    int finished = 0;

private:
    int frames_;
};

// Runs one routine to its end on an object of its own.
class RoutineHost : public engine::Component {};

// Registers two scenes whose contents are made by callbacks: the loader scene, wired up by
// BuildLoader, and a "game" scene with a single object. Each test loads one of them first and then
// steps the engine by hand.
class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        engine.scenes().AddToBuild({"Loader", nullptr, [this](engine::Scene&) { BuildLoader(); }});
        engine.scenes().AddToBuild({"game", nullptr, [](engine::Scene&) { engine::GameObject::Create("Probe"); }});
    }

    void BuildLoader() {
        auto* screen = engine::GameObject::Create("Screen");
        filler = engine::GameObject::Create("Fill", &screen->transform())->AddComponent<engine::Image>();
        view = screen->AddComponent<LoaderView>();
        // The references are set by hand right after the components are added, before any frame
        // runs, so the loader and its view find them from their first frame on.
        view->_filler = filler;
        loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
        loader->_view = view;
    }

    // Each routine gets its own host object, so one test can run several in turn. The handle tells
    // whether the routine is still running.
    engine::RoutineHandle Run(engine::Routine routine) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
        return host->StartRoutine(std::move(routine));
    }

    engine::Engine engine;
    // These three are null until the loader scene is built. They point at objects of that scene,
    // so they must not be read through once Close has unloaded it.
    engine::Image* filler = nullptr;
    LoaderView* view = nullptr;
    Loader* loader = nullptr;
};

TEST_F(LoaderTest, ViewStartsAsAnEmptyFilledBar) {
    engine.scenes().LoadScene("Loader");
    EXPECT_EQ(filler->type(), engine::ImageType::Filled);
    EXPECT_EQ(view->Amount(), 0.0f);
}

TEST_F(LoaderTest, BringsInTheGameSceneAndMakesItActive) {
    engine.scenes().LoadScene("Loader");
    std::vector<float> bar;
    for (int i = 0; i < 5; ++i) {
        // Sampled before each frame: the first value is the bar straight after loading, 0, and the
        // others show that it moves to 0.1 in the first frame and then stays, as no loading step
        // runs.
        bar.push_back(view->Amount());
        engine.Frame(0.02);
    }
    EXPECT_EQ(bar, (std::vector<float>{0, 0.1f, 0.1f, 0.1f, 0.1f}));
    // The game scene is added beside the loader scene instead of replacing it, which keeps the
    // loading screen up.
    ASSERT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "game");
    EXPECT_EQ(Loader::Instance(), loader);
}

TEST_F(LoaderTest, LoadRunsTheTargetToItsEndBeforeShowingProgress) {
    engine.scenes().LoadScene("Loader");
    engine.RunFrames(3, 0.02);
    // Load receives only a pointer, so the target has to outlive the routine that runs it.
    SlowLoading target(4);
    const auto run = Run(loader->Load(&target, 0.5f));
    std::vector<float> bar;
    // The limit of 20 samples keeps a routine that never ends from hanging the test.
    while (run.IsRunning() && bar.size() < 20) {
        bar.push_back(view->Amount());
        engine.Frame(0.02);
    }
    EXPECT_EQ(target.started, 1);
    EXPECT_EQ(target.finished, 1);
    // Four waits give four samples, all at the old 0.1. The 0.5 appears in the frame in which the
    // target finishes, not earlier.
    EXPECT_EQ(bar, (std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(view->Amount(), 0.5f);
}

TEST_F(LoaderTest, LoadWithoutTargetWaitsOneFrameAndNeverShowsBelowZero) {
    engine.scenes().LoadScene("Loader");
    engine.RunFrames(3, 0.02);
    const auto full = Run(loader->Load(nullptr, 1.0f));
    // Even with nothing to load the routine waits a frame, and the bar keeps its 0.1 until then.
    EXPECT_TRUE(full.IsRunning());
    EXPECT_EQ(view->Amount(), 0.1f);
    engine.Frame(0.02);
    EXPECT_FALSE(full.IsRunning());
    EXPECT_EQ(view->Amount(), 1.0f);

    // -3 is raised to 0. The bar also goes back from 1 to 0 here, so Load sets the amount it is
    // given and does not only increase it.
    const auto negative = Run(loader->Load(nullptr, -3.0f));
    engine.Frame(0.02);
    EXPECT_FALSE(negative.IsRunning());
    EXPECT_EQ(view->Amount(), 0.0f);
}

TEST_F(LoaderTest, CloseUnloadsTheLoaderSceneAndItsScreen) {
    engine.scenes().LoadScene("Loader");
    engine.RunFrames(3, 0.02);
    ASSERT_EQ(Loader::Instance(), loader);
    loader->Close();
    engine.RunFrames(2, 0.02);
    ASSERT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->name(), "game");
    // Found by searching the remaining scene, since view points at an object that is gone.
    EXPECT_EQ(engine.scenes().FindObjectOfType<LoaderView>(), nullptr);
}

TEST_F(LoaderTest, CloseWithOnlyOneSceneLoadedDoesNothing) {
    engine.scenes().LoadScene("Loader");
    // The game scene comes in at the next frame: until then the loader scene is alone.
    loader->Close();
    // The early Close is dropped, not postponed: after three frames both scenes are loaded and the
    // screen is still there.
    engine.RunFrames(3, 0.02);
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_NE(engine.scenes().GetSceneByName("Loader"), nullptr);
    EXPECT_EQ(engine.scenes().FindObjectOfType<LoaderView>(), view);
}

TEST_F(LoaderTest, NullLoaderWaitsOneFrameWithoutRunningTheTarget) {
    engine.scenes().LoadScene("game");
    NullLoader stand_in;
    // A target that would finish without waiting, so a started count of 0 means it was not run at
    // all.
    SlowLoading target(0);
    const auto run = Run(stand_in.Load(&target, 0.5f));
    EXPECT_TRUE(run.IsRunning());
    engine.Frame(0.02);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(target.started, 0);
    stand_in.Close();
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
}

}  // namespace
}  // namespace game
