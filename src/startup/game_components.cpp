/*
 * Runs a fixed list of registration functions, the engine's first and the game's second, and keeps
 * no state of its own. GameRunner's constructor calls it before loading the first scene. A new
 * component folder needs both its include and its call here.
 */
#include "startup/game_components.h"

#include "app/app_components.h"
#include "bonus/bonus_components.h"
#include "boss/boss_components.h"
#include "camera/camera_components.h"
#include "engine/audio/audio_components.h"
#include "engine/cameras/camera_components.h"
#include "engine/feedback/feedback_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/spline/spline_components.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_components.h"
#include "loot/loot_components.h"
#include "market/market_components.h"
#include "opponents/opponents_components.h"
#include "rewards/rewards_components.h"
#include "screens/screen_components.h"
#include "services/services_components.h"
#include "ui/ui_window_components.h"
#include "vehicle/vehicle_components.h"

namespace game {

void RegisterAllComponents() {
    // The ease names are not components, but they go in through the same start-up step.
    engine::RegisterEaseNames();
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAudioComponents();
    engine::RegisterSplineComponents();
    engine::RegisterCameraComponents();
    engine::RegisterFeedbackComponents();
    engine::RegisterUiComponents();

    RegisterUiWindowComponents();
    RegisterAppComponents();
    RegisterOpponentComponents();
    RegisterServicesComponents();
    // Unqualified, this is the game's own function; the engine's function of the same name is
    // called above with its namespace.
    RegisterCameraComponents();
    RegisterVehicleComponents();
    RegisterBossComponents();
    RegisterRewardComponents();
    RegisterLootComponents();
    RegisterMarketComponents();
    RegisterScreenComponents();
    RegisterBonusComponents();
}

}  // namespace game
