#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/g.h"
#include "services/max_sdk.h"
#include "services/mopub_sdk.h"
#include "services/null_ads_sdk.h"
#include "support/services_fixture.h"
#include "util/settings.h"

namespace servicestest {
namespace {

using engine::PlayerPrefs;
using game::Ads;

class AdsTest : public ServicesTest {
protected:
    int rewards = 0;
    int fails = 0;
    int closes = 0;

    // Gives each of the three handlers its own counter, so a test can tell a reward from a failure
    // or a close. The handlers capture the fixture, whose counters add up over repeated calls.
    void AskForReward() {
        Ads::ShowReward("non", [this] { ++rewards; }, [this] { ++fails; }, [this] { ++closes; });
    }
};

TEST_F(AdsTest, AFirstReadOnAFreshInstallStoresZeroAndAnswersFalse) {
    // Checked before the first read, because AdsIsRemoved itself stores the key. The default of -1
    // below then tells a stored zero from a missing key.
    ASSERT_FALSE(PlayerPrefs::HasKey(Ads::ADS_REMOVED));
    EXPECT_FALSE(Ads::AdsIsRemoved());
    EXPECT_TRUE(PlayerPrefs::HasKey(Ads::ADS_REMOVED));
    EXPECT_EQ(PlayerPrefs::GetInt(Ads::ADS_REMOVED, -1), 0);
}

TEST_F(AdsTest, InitInstallsTheNullAdsAndLogsThatTheManagerIsReady) {
    EXPECT_FALSE(Ads::Initialized());
    Ads::Init();
    EXPECT_TRUE(Ads::Initialized());
    EXPECT_TRUE(Contains(debugs, "Ads: Manager is initialized"));
    EXPECT_TRUE(Ads::HasRewardVideo());
    EXPECT_FALSE(Ads::HasInterstitialVideo());
}

TEST_F(AdsTest, ARewardedVideoGrantsItsRewardBeforeShowRewardReturns) {
    Ads::Init();
    AskForReward();
    // No frame has run since the request, so the reward must have been granted inside the call.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(closes, 0);  // accepted, never called
    EXPECT_TRUE(Contains(debugs, "NullAdsSDK.ShowReward"));
    AskForReward();
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsTest, InterstitialsAndBannersShowNothingAndReturnAtOnce) {
    Ads::Init();
    int failedEvents = 0;
    ScopedHandler<> counter(Ads::OnInterstitialFailedEvent, [&] { ++failedEvents; });
    Ads::ShowInterstitial("win");
    Ads::ShowInterstitial("lose");
    Ads::ShowBanner();
    // Showing nothing is not reported as a failure: the failed event stays silent for both
    // interstitials.
    EXPECT_EQ(failedEvents, 0);
}

TEST_F(AdsTest, NothingIsShownBeforeInitNorOnceAdsAreRemoved) {
    AskForReward();  // before Init: the handlers are kept, the request is ignored
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(static_cast<bool>(Ads::GetReward));

    Ads::Init();
    int changes = 0;
    ScopedHandler<> counter(Ads::_onRemoveAdsStateChanged, [&] { ++changes; });
    Ads::SetAdsIsRemoved(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Ads::ADS_REMOVED), 1);
    AskForReward();
    // The sum covers two requests, the one made before Init and the one made with ads removed.
    // Init does not replay the earlier request even though its handler was kept.
    EXPECT_EQ(rewards + fails + closes, 0);

    // The flag outlives the run.
    PlayerPrefs::Close();
    // Closing and reopening the same folder stands for a restart, so the flag has to come from
    // storage.
    PlayerPrefs::Open(dataDir.Path());
    EXPECT_TRUE(Ads::AdsIsRemoved());
    Ads::SetAdsIsRemoved(false);
    AskForReward();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, TheMediationWrappersHaveNoAdvertisementsAndReadTheRemovedFlag) {
    game::MaxSDK max(game::AdUnits{"banner", "inter", "reward", "key"});
    EXPECT_EQ(max.BannerUnit(), "banner");
    EXPECT_EQ(max.InterstitialUnit(), "inter");
    EXPECT_EQ(max.RewardUnit(), "reward");
    EXPECT_EQ(max.SdkKey(), "key");
    EXPECT_FALSE(max.HasRewardVideo());
    EXPECT_FALSE(max.HasInterstitialVideo());
    int failedEvents = 0;
    ScopedHandler<> counter(Ads::OnInterstitialFailedEvent, [&] { ++failedEvents; });
    max.InterstitialFailedToDisplayEvent("inter", 3);
    max.OnInterstitialDismissedEvent("inter");
    // Two events from two different callbacks: a dismissed interstitial raises the failed event
    // just as one that could not be displayed does.
    EXPECT_EQ(failedEvents, 2);

    game::MoPubSDK mopub;
    EXPECT_EQ(mopub.BannerUnit(), "");  // the build's keys are empty by default
    game::Settings::ADS_REWARD_UNIT = "reward-unit";
    // A new wrapper is built after the setting changes, so the unit is read from the current
    // settings. They are static and are put back right after.
    EXPECT_EQ(game::MoPubSDK().RewardUnit(), "reward-unit");
    game::Settings::RestoreDefaults();
    EXPECT_FALSE(mopub.HasRewardVideo());
    Ads::SetAdsIsRemoved(true);
    EXPECT_TRUE(mopub.OnRemoveAdsStateChangedEvent());
}

TEST_F(AdsTest, AFailedLoadIsRetriedAfterDoublingDelaysCappedAt64Seconds) {
    engine::GameObject::Create("Root")->AddComponent<game::G>();
    game::MaxSDK max;
    // The delay doubles with each failure in a row, from 2 s up to 64 s at the sixth. The seventh
    // would be 128 s and is held at 64.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (float delay : expected) {
        const int loads = max.interstitialLoads();
        max.OnInterstitialFailedEvent("inter", 204);
        // For a delay of 2 s this runs 19 frames, or 1.9 s, with no load yet. Two more make 2.1 s,
        // by which time exactly one load must have been added.
        Frames(static_cast<int>(delay * 10) - 1);  // 0.1 s frames: just short of the delay
        EXPECT_EQ(max.interstitialLoads(), loads) << delay;
        Frames(2);
        EXPECT_EQ(max.interstitialLoads(), loads + 1) << delay;
    }
    max.OnInterstitialLoadedEvent("inter");
    EXPECT_EQ(max.interRetryAttempt(), 0);
    // Rewarded ads count their attempts apart from interstitials, so after seven interstitial
    // failures this is still attempt 1, with its retry due after 2 s.
    max.OnRewardedAdFailedEvent("reward", 204);
    EXPECT_EQ(max.rewardRetryAttempt(), 1);
    Frames(21);
    EXPECT_EQ(max.rewardedLoads(), 1);
}

TEST_F(AdsTest, WithoutAServiceRootARetryIsOnlyAWarning) {
    game::MaxSDK max;
    max.OnRewardedAdFailedEvent("reward", 204);
    EXPECT_TRUE(Contains(warnings, "MaxSDK.ScheduleRetry"));
    // Three seconds go past the first delay of 2 s, so a retry that had been scheduled would have
    // shown up by now.
    Frames(30);
    EXPECT_EQ(max.rewardedLoads(), 0);
}

}  // namespace
}  // namespace servicestest
