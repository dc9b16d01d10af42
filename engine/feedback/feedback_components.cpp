/*
 * Gathers the field registration of the feedback classes into one call; each class describes its
 * own fields, so a new one needs a line here.
 */
#include "engine/feedback/feedback_components.h"

#include "engine/feedback/camera_shake_feedback.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/position_shake_feedback.h"
#include "engine/feedback/screen_flash_feedback.h"

namespace engine {

void RegisterFeedbackComponents() {
    FeedbackPlayer::RegisterFields();
    CameraShakeFeedback::RegisterFields();
    PositionShakeFeedback::RegisterFields();
    ScreenFlashFeedback::RegisterFields();
}

}  // namespace engine
