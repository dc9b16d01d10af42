/*
 * Checks that the loading routine readies the event journal before its first wait and leaves the
 * social SDK to later frames, that hiding the game sets the time scale to 0 and showing it sets it
 * back to 1, and that the pause callback reconnects the attribution client. The social SDK and the
 * client are reached through static calls, so the tests read their state there and not from the
 * sdk object.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/sdk.h"
#include "services/service_keys.h"
#include "services/tenjin_sdk.h"
#include "support/services_fixture.h"

namespace servicestest {
namespace {

using game::SDK;

// Runs the loading step as the loader does: nested in a routine on a scene component.
class SdkTest : public ServicesTest {
protected:
    SDK sdk;
    engine::Component* host = engine::GameObject::Create("Loader")->AddComponent<enginetest::Recorder>();
};

TEST_F(SdkTest, LoadBringsUpAnalyticsAtOnceAndTheSocialSdkAFrameLater) {
    const engine::RoutineHandle load = host->StartRoutine(sdk.Load());
    // Sent before a frame has run, so the one journal line comes from what Load did inside
    // StartRoutine.
    game::ProductStatistics::LocationEvent(game::EnumProductProgressStatus::START, 4);
    EXPECT_EQ(JournalLines().size(), 1u);
    EXPECT_FALSE(game::SocialSDK::IsInitialized());
    Frames(2);
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(game::SocialSDK::IsInitialized());
    EXPECT_EQ(game::SocialSDK::Activations(), 1);
    EXPECT_TRUE(Contains(infos, "SDK.OnInitFB: Facebook init complete & app activated"));

    sdk.InitFacebook();  // already initialised: only the activation is reported
    EXPECT_EQ(game::SocialSDK::Activations(), 2);
}

TEST_F(SdkTest, HidingTheGameStopsItsTimeAndShowingItRunsItAgain) {
    sdk.OnHideGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Contains(infos, "SDK.OnHideGame: isGameShown: False"));
    sdk.OnHideGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Contains(infos, "SDK.OnHideGame: isGameShown: True"));
}

TEST_F(SdkTest, ResumingConnectsTheAttributionClientAgain) {
    // Counted first, so the check holds however often the client has connected before.
    const int before = game::AttributionClient::GetInstance(game::AttributionKey()).connections();
    sdk.OnApplicationPause();
    EXPECT_EQ(game::AttributionClient::GetInstance(game::AttributionKey()).connections(), before + 1);
}

}  // namespace
}  // namespace servicestest
