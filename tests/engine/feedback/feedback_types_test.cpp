// A feedback set authored as a template: entries found by path, fields set, and it plays.

#include <gtest/gtest.h>

#include "engine/feedback/feedback_components.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/position_shake_feedback.h"
#include "engine/feedback/screen_flash_feedback.h"
#include "support/engine_fixture.h"
#include "support/template_fixture.h"

namespace {

class FeedbackTypesTest : public enginetest::EngineTest {};

TEST_F(FeedbackTypesTest, AFeedbackTemplatePlaysItsAuthoredEntries) {
    engine::RegisterFeedbackComponents();
    const camerastest::TemplateFromText source(R"({
        "name": "Hit",
        "components": [{"type": "FeedbackPlayer", "feedbacks": ["Flash", "Shake"]}],
        "children": [
            {"name": "Flash", "components": [{"type": "ScreenFlashFeedback", "duration": 0.3,
             "color": [1, 0, 0, 0.5]}]},
            {"name": "Shake", "components": [{"type": "PositionShakeFeedback", "duration": 0.4,
             "target": "Body", "amplitude": [0, 1, 0], "frequency": 5}]},
            {"name": "Body"}
        ]})");
    auto* hit = source.Instantiate();
    auto* player = hit->GetComponent<engine::FeedbackPlayer>();
    auto* flash = hit->GetComponentInChildren<engine::ScreenFlashFeedback>();
    auto* shake = hit->GetComponentInChildren<engine::PositionShakeFeedback>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->feedbacks.size(), 2u);
    EXPECT_EQ(player->feedbacks[0].Get(), flash);
    EXPECT_EQ(player->feedbacks[1].Get(), shake);
    EXPECT_EQ(shake->target.Get(), hit->transform().Find("Body")->gameObject());
    EXPECT_FLOAT_EQ(shake->frequency, 5.0f);

    player->Play({0, 0, 0}, 1);
    EXPECT_EQ(engine::ScreenFlashFeedback::ScreenColor(), (engine::Color{1, 0, 0, 0.5f}));
    Frames(5);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
