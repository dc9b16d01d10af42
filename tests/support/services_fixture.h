#pragma once
// A fresh engine, data folder and preference store per test, with the services back in
// their start state afterwards and the game log's lines collected by level.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_settings.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "services/ads.h"
#include "services/analytics_journal.h"
#include "services/product_statistics.h"
#include "services/social_sdk.h"
#include "services/sound.h"
#include "services/user_acquisition.h"
#include "services/vibration.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace servicestest {

// A handler on one of the services' static events for the length of a test.
template <class... Args>
class ScopedHandler {
public:
    ScopedHandler(engine::Event<Args...>& event, std::function<void(Args...)> handler)
        : event_(event), subscription_(event.Subscribe(std::move(handler))) {}
    ~ScopedHandler() { event_.Unsubscribe(subscription_); }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    engine::Event<Args...>& event_;
    engine::Subscription subscription_;
};

class ServicesTest : public enginetest::EngineTest {
protected:
    engine_test::TempDir dataDir;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> debugs;
    std::vector<std::string> infos;

    ServicesTest() {
        UseDataDir(dataDir.Path());
        engine::PlayerPrefs::Open(dataDir.Path());
        game::Log::on_error = [this](const std::string& line) { errors.push_back(line); };
        game::Log::on_warn = [this](const std::string& line) { warnings.push_back(line); };
        game::Log::on_debug = [this](const std::string& line) { debugs.push_back(line); };
        game::Log::on_info = [this](const std::string& line) { infos.push_back(line); };
    }

    ~ServicesTest() override {
        game::Log::on_error = nullptr;
        game::Log::on_warn = nullptr;
        game::Log::on_debug = nullptr;
        game::Log::on_info = nullptr;
        game::Ads::Reset();
        game::Sound::Reset();
        game::Vibration::Reset();
        game::GameSettings::Reset();
        game::SocialSDK::Reset();
        game::ProductStatistics::Install(nullptr);
        game::UserAcquisition::Install(nullptr);
        game::AnalyticsJournal::Shared().Reset();
        engine::PlayerPrefs::Close();
        engine::Application::Reset();
    }

    static void UseDataDir(const std::filesystem::path& folder) {
        engine::ApplicationConfig config;
        config.dataDir = folder.string();
        engine::Application::Configure(config);
    }

    // The player's switches as stored, read as the game settings read them at start.
    static void StoreSwitches(bool sound, bool vibration) {
        engine::PlayerPrefs::SetInt(game::GameSettings::SOUND_KEY, sound ? 1 : 0);
        engine::PlayerPrefs::SetInt(game::GameSettings::VIBRATION_KEY, vibration ? 1 : 0);
        game::GameSettings::LoadPlayerSettings();
    }

    std::filesystem::path JournalPath() const { return dataDir.Path() / game::AnalyticsJournal::FILE_NAME; }

    // Every line of the journal, each parsed on its own (a line that is not JSON fails).
    std::vector<nlohmann::ordered_json> JournalLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(JournalPath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace servicestest
