// The reward section: the skip button's delay, the falling multiplier, and the rewarded
// video's grant reaching the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/reward_timer_button.h"
#include "rewards/skip_button.h"
#include "rewards/timer_reward_buttons_section.h"
#include "services/ads.h"
#include "support/services_fixture.h"

namespace {

using engine::GameObject;
using game::EnumRewardResult;

// Creates a named child under the parent and returns its new component, so nested calls build the
// layout from the top down.
template <class T>
T* Add(const std::string& name, GameObject& parent) {
    return GameObject::Create(name, &parent.transform())->AddComponent<T>();
}

// A timer section laid out as the win screen's: RewardButton/{Button, Button/Timer,
// Button/Timer/Power, Button/Take, Button/Loading}, SkipButton/Button/Text.
class RewardSectionTest : public servicestest::ServicesTest {
protected:
    RewardSectionTest() {
        root = GameObject::Create("Section");
        // The section stays inactive while it is wired, so its components do not start working
        // with references still unset. It is activated as the last step.
        root->SetActive(false);
        section = root->AddComponent<game::TimerRewardButtonsSection>();
        GameObject* rewardObject = GameObject::Create("RewardButton", &root->transform());
        rewardButton = rewardObject->AddComponent<game::RewardTimerButton>();
        button = Add<engine::Button>("Button", *rewardObject);
        rewardButton->_button = button;
        rewardButton->_timer = Add<engine::Image>("Timer", *button->gameObject());
        rewardButton->_power = Add<engine::Text>("Power", *rewardButton->_timer->gameObject());
        rewardButton->_takeMessage = Add<engine::Text>("Take", *button->gameObject());
        rewardButton->_loadingMessage = Add<engine::Text>("Loading", *button->gameObject());
        rewardButton->_statusIcon = Add<engine::Image>("Status", *button->gameObject());
        GameObject* skipObject = GameObject::Create("SkipButton", &root->transform());
        skipButton = Add<engine::Button>("Button", *skipObject);
        Add<engine::Text>("Text", *skipButton->gameObject());
        // No field of SkipButton is filled in here. It has to reach its button through the objects
        // below it, so that nesting must stay.
        section->_skipButton = skipObject->AddComponent<game::SkipButton>();
        section->_rewardButton = rewardButton;
        section->SetCallback([this](EnumRewardResult result) { results.push_back(result); });
        root->SetActive(true);
    }

    // The label's text, such as "x5", as opposed to the number that rewardButton->Power() returns.
    std::string Power() const { return rewardButton->_power->text(); }
    bool SkipShown() const { return skipButton->gameObject()->activeSelf(); }

    GameObject* root = nullptr;
    game::TimerRewardButtonsSection* section = nullptr;
    game::RewardTimerButton* rewardButton = nullptr;
    engine::Button* button = nullptr;
    engine::Button* skipButton = nullptr;
    std::vector<EnumRewardResult> results;
};

TEST_F(RewardSectionTest, SkipButtonWaitsItsDelayAfterEachBeginAndReportsSkip) {
    section->_delayForShowingSkipButton = 1;
    section->Begin();
    EXPECT_FALSE(SkipShown());
    Frames(9, 0.1);
    EXPECT_FALSE(SkipShown());
    // Nine frames before and nine after make 1.8 s in total. Without the restart the button would
    // already have appeared after 1 s.
    section->Begin();  // restarts the delay
    Frames(9, 0.1);
    EXPECT_FALSE(SkipShown());
    // Two frames bring the second wait to 1.1 s, clear of rounding in the sum of 0.1 s steps
    // around exactly 1 s.
    Frames(2, 0.1);
    EXPECT_TRUE(SkipShown());
    skipButton->onClick.Raise();
    EXPECT_EQ(results, std::vector<EnumRewardResult>{EnumRewardResult::SKIP});
}

TEST_F(RewardSectionTest, NoVideoMeansNoOfferAndNoResult) {
    section->Begin();  // no advertising implementation installed: nothing is available
    Frames(20, 0.1);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(rewardButton->_power->gameObject()->activeSelf());
    // After two seconds the multiplier still stands at 5, so the countdown does not run while
    // there is no video to offer.
    EXPECT_EQ(rewardButton->Power(), 5);
    EXPECT_TRUE(results.empty());
}

// One range and the labels it should show. The times must ascend, because the test only steps
// forward through them.
struct Countdown {
    int minimum;
    int maximum;
    std::vector<std::pair<double, std::string>> labels;  // seconds after the video is ready, label then
    int last;
};

TEST_F(RewardSectionTest, MultiplierFallsOneStepASecondToItsClampedMinimum) {
    // The second case asks for a minimum of 0 and stops at x1, so the multiplier is clamped to at
    // least 1. With equal limits, as in the third, it does not move.
    const std::vector<Countdown> cases{
        {2, 5, {{0.2, "x5"}, {1.2, "x5"}, {1.5, "x4"}, {2.5, "x3"}, {3.5, "x2"}, {6.0, "x2"}}, 2},
        {0, 3, {{0.2, "x3"}, {1.5, "x2"}, {2.5, "x1"}, {5.0, "x1"}}, 1},
        {4, 4, {{0.2, "x4"}, {3.0, "x4"}}, 4},
    };
    game::Ads::Init();
    for (const Countdown& c : cases) {
        // Both limits must be set before Begin(), which starts the countdown again from the
        // maximum.
        rewardButton->_minimumPower = c.minimum;
        rewardButton->_maximumPower = c.maximum;
        section->Begin();
        Frames(1, 0.05);  // the video is found available in the first frame
        double elapsed = 0;
        for (const auto& [at, label] : c.labels) {
            // Repeated additions of 0.05 can end a hair below the target. The small tolerance
            // keeps that from adding a frame, so 0.2 s is reached after four.
            while (elapsed + 1e-9 < at) {
                Frames(1, 0.05);
                elapsed += 0.05;
            }
            EXPECT_EQ(Power(), label) << "min " << c.minimum << " max " << c.maximum << " at " << at << " s";
        }
        EXPECT_EQ(rewardButton->Power(), c.last);
    }
}

TEST_F(RewardSectionTest, GrantedVideoHidesTheButtonBeforeTheWindowHearsNeedReward) {
    game::Ads::Init();
    // Starts as true so that the last check also fails if the callback is not called.
    bool buttonActiveAtResult = true;
    section->SetCallback([&](EnumRewardResult result) {
        results.push_back(result);
        // Read inside the callback, because the order matters: by the time the window reacts, the
        // button must already be hidden.
        buttonActiveAtResult = rewardButton->gameObject()->activeSelf();
    });
    section->Begin();
    Frames(2, 0.05);
    ASSERT_TRUE(button->interactable());
    // No frame runs between the click and the checks, so the grant has to arrive within this call.
    button->onClick.Raise();
    EXPECT_EQ(results, std::vector<EnumRewardResult>{EnumRewardResult::NEED_REWARD});
    EXPECT_FALSE(buttonActiveAtResult);
}

TEST_F(RewardSectionTest, HiddenRewardButtonLeavesOnlyTheSkipButton) {
    game::Ads::Init();
    section->_delayForShowingSkipButton = 0.5f;
    section->Begin();
    // Hidden after Begin(), while the skip delay is already running. That delay must not depend on
    // the reward button staying active.
    section->HideRewardButton();
    Frames(10, 0.1);
    EXPECT_FALSE(rewardButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(SkipShown());
    // Begun again with the button hidden, the section still offers skipping.
    section->Begin();
    // Ten frames make 1 s, twice the delay of 0.5 s.
    Frames(10, 0.1);
    EXPECT_TRUE(SkipShown());
    EXPECT_TRUE(results.empty());
}

}  // namespace
