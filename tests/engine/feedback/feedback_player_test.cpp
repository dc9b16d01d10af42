// Playing a set of effects: every usable entry plays, and bad input plays none.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/feedback/feedback_player.h"
#include "engine/feedback/position_shake_feedback.h"
#include "engine/feedback/screen_flash_feedback.h"
#include "support/engine_fixture.h"

namespace {

class FeedbackPlayerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        auto* object = engine::GameObject::Create("Hit");
        player = object->AddComponent<engine::FeedbackPlayer>();
        flash = object->AddComponent<engine::ScreenFlashFeedback>();
        flash->duration = 0.5f;
        shake = object->AddComponent<engine::PositionShakeFeedback>();
        shake->duration = 0.5f;
        player->feedbacks = {flash, shake};
    }
    engine::FeedbackPlayer* player = nullptr;
    engine::ScreenFlashFeedback* flash = nullptr;
    engine::PositionShakeFeedback* shake = nullptr;
};

TEST_F(FeedbackPlayerTest, PlaysEveryEntryUntilAllHaveEnded) {
    player->Play({0, 0, 0}, 1);
    EXPECT_TRUE(flash->IsPlaying());
    EXPECT_TRUE(shake->IsPlaying());
    shake->duration = 2;
    shake->Play({0, 0, 0});
    Frames(7);
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, SkipsEntriesThatAreGoneOrSwitchedOff) {
    shake->SetEnabled(false);
    engine::GameObject::Destroy(flash);
    Frames(1);
    player->Play({0, 0, 0});
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, BadInputIsRefusedBeforeAnyEntryPlays) {
    for (const float intensity : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(player->Play({0, 0, 0}, intensity), std::invalid_argument) << intensity;
        EXPECT_FALSE(player->IsPlaying()) << intensity;
    }
    shake->duration = -0.5f;
    EXPECT_THROW(player->Play({0, 0, 0}), std::invalid_argument);
    EXPECT_FALSE(flash->IsPlaying());
}

TEST_F(FeedbackPlayerTest, AZeroDurationEntryPlaysNothing) {
    flash->duration = 0;
    player->Play({0, 0, 0});
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_TRUE(shake->IsPlaying());
}

TEST_F(FeedbackPlayerTest, ACopyPlaysItsOwnEntries) {
    auto* copy = engine::GameObject::Instantiate(*player);
    copy->Play({0, 0, 0});
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
