// Start-up through the loader scene and without it, a failing step, and saving when the
// application pauses or quits.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/loader.h"
#include "app/loader_view.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "engine/platform/application.h"
#include "game/app/app_fixture.h"
#include "save/save.h"
#include "services/analytics_journal.h"
#include "services/product_statistics.h"
#include "support/captured_errors.h"

namespace game::app_test {
namespace {

class StartupTest : public AppTest {
protected:
    float Bar() const {
        const auto* view = engine::SceneManager::Current().FindObjectOfType<LoaderView>();
        // -1 lies outside the bar's range and means there is no loader view, so callers can tell
        // that from an empty bar at 0.
        return view ? view->Amount() : -1.0f;
    }
    bool LoaderSceneLoaded() const { return engine::SceneManager::Current().GetSceneByName(kLoaderSceneName); }
};

TEST_F(StartupTest, BarShowsEachStepInOrderThenTheLoaderSceneGoes) {
    engine.scenes().LoadScene(kLoaderSceneName);
    std::vector<float> shown{Bar()};
    // Only changes are recorded, so a step that lasts several frames counts once. The bar >= 0
    // test skips frames in which the view is already gone but the scene is not.
    ASSERT_TRUE(FramesUntil([&] {
        const float bar = Bar();
        if (bar >= 0 && bar != shown.back()) shown.push_back(bar);
        return !LoaderSceneLoaded();
    }));
    EXPECT_EQ(shown, (std::vector<float>{0, 0.1f, 0.2f, 0.5f, 1}));
    ASSERT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "game");
    ASSERT_NE(G::Instance(), nullptr);
    EXPECT_NE(G::Instance()->GetConfigs(), nullptr);
    // A null cast means the installed SDK is no longer the do-nothing one, so the analytics step
    // did run.
    EXPECT_EQ(dynamic_cast<NullProductSDK*>(&ProductStatistics::sdk()), nullptr);
}

TEST_F(StartupTest, GameSceneStartsOnItsOwnWithTheStandInLoader) {
    engine.scenes().LoadScene(G::kGameSceneName);
    // G, its game loop and the session may appear in different frames, so each is tested before
    // the next is reached through it.
    ASSERT_TRUE(FramesUntil([] { return G::Instance() && G::Instance()->Game() && G::Instance()->Game()->Session(); }));
    engine.RunFrames(5, 0.02);
    // The first level is built behind the main screen.
    const Session* session = G::Instance()->Game()->Session();
    ASSERT_NE(session->LevelHolder(), nullptr);
    EXPECT_EQ(session->LevelHolder()->transform().childCount(), 1);
    EXPECT_NE(session->Level(), nullptr);
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "game");
    EXPECT_EQ(Loader::Instance(), nullptr);
    // The stand-in loader runs none of the loading steps: no analytics integration.
    EXPECT_NE(dynamic_cast<NullProductSDK*>(&ProductStatistics::sdk()), nullptr);
}

TEST_F(StartupTest, GWaitsUntilTheGameSceneIsActive) {
    engine.scenes().CreateScene("elsewhere");
    // An additive load keeps "elsewhere" open, so the game scene is loaded without being the
    // active one.
    engine.scenes().LoadScene(G::kGameSceneName, engine::LoadSceneMode::Additive);
    engine.RunFrames(10, 0.02);
    ASSERT_NE(G::Instance(), nullptr);
    // G exists after ten frames but has no configs yet: it holds back its own start until its
    // scene becomes active.
    EXPECT_EQ(G::Instance()->GetConfigs(), nullptr);
    engine.scenes().SetActiveScene(*engine.scenes().GetSceneByName(G::kGameSceneName));
    EXPECT_TRUE(FramesUntil([] { return G::Instance()->Windows() != nullptr; }));
}

TEST_F(StartupTest, LevelAnalyticsSendTheLaunchedLevelWithItsResult) {
    engine.scenes().LoadScene(kLoaderSceneName);
    ASSERT_TRUE(FramesUntil([&] { return !LoaderSceneLoaded(); }));
    GameLoop* loop = G::Instance()->Game();
    // The id is read before the win moves the progress on, because both events of this level must
    // carry it.
    const uint32_t first = Save::Progress().LevelId();
    loop->OnLaunch.Raise();
    // A victory moves the progress on before the result is raised.
    Save::Progress().IncLevel();
    // Progress already points at the second level here, yet COMPLETE is expected with the first
    // one. The level therefore has to be remembered from the launch, not read when the result
    // arrives.
    loop->OnComplete.Raise(EnumLevelResult::WIN);
    const uint32_t second = Save::Progress().LevelId();
    loop->OnLaunch.Raise();
    loop->OnComplete.Raise(EnumLevelResult::FAIL);
    // A skip sends no progression event: three results are raised after two launches, but only
    // four events are expected in all.
    loop->OnComplete.Raise(EnumLevelResult::SKIP);

    std::vector<std::pair<std::string, std::string>> sent;
    // The journal holds one JSON object per line. Events of other kinds are left out, so the
    // comparison covers progression alone, in the order sent.
    std::istringstream journal(engine_test::ReadText(DataDir() / AnalyticsJournal::FILE_NAME));
    for (std::string line; std::getline(journal, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["kind"] == "progression") sent.emplace_back(event["status"], event["location"]);
    }
    const auto location = [](uint32_t id) { return ProductStatistics::CombineLocationName(static_cast<int>(id), 1); };
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{{"START", location(first)},
                                                                      {"COMPLETE", location(first)},
                                                                      {"START", location(second)},
                                                                      {"FAIL", location(second)}}));
}

TEST_F(StartupTest, FailingStepStopsStartUpThere) {
    // Resources with the loading screen but without the config bundle.
    const auto root = dir.Path() / "Resources";
    std::filesystem::create_directories(root);
    for (const char* folder : {"Scenes", "UI"}) {
        std::filesystem::copy(AssetsDir() / "Resources" / folder, root / folder,
                              std::filesystem::copy_options::recursive);
    }
    engine::Resources::SetRoot(root);
    // The capture has to be in place before the scene loads, since the error is raised during the
    // frames that follow.
    engine_test::CapturedErrors errors;
    engine.scenes().LoadScene(kLoaderSceneName);
    engine.RunFrames(30, 0.02);

    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find("File ext_config/configs/packed_bundle not found."), std::string::npos)
        << errors.lines.front();
    EXPECT_TRUE(LoaderSceneLoaded());
    // In a good start the bar goes 0, 0.1, 0.2, 0.5, 1. Staying at 0.1 shows that no step after
    // the failing one ran.
    EXPECT_EQ(Bar(), 0.1f);
    EXPECT_EQ(G::Instance()->GetConfigs(), nullptr);
    // The save was never loaded, so there is nothing to save on pause.
    engine::Application::NotifyFocus(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(StartupTest, PausingAndQuittingSaveAndResumingDoesNot) {
    engine.scenes().LoadScene(kLoaderSceneName);
    ASSERT_TRUE(FramesUntil([&] { return !LoaderSceneLoaded(); }));
    // A successful save is remembered in the preferences.
    const std::string saved_version = "last_save_app_version";
    // The key serves as the sign of a save. It must be absent at first, or its presence after the
    // pause would prove nothing.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(saved_version));

    engine::Application::NotifyFocus(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved_version), "0.01.0");

    // Deleting the key makes the next check meaningful: if regaining focus saved the game, the key
    // would come back. It also leaves the key absent for the quit check.
    engine::PlayerPrefs::DeleteKey(saved_version);
    engine::Application::NotifyFocus(true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(saved_version));

    engine::Application::RaiseQuit();
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved_version), "0.01.0");
}

}  // namespace
}  // namespace game::app_test
