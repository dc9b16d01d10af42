/*
 * Gathers the field registration of the bonus stage's components into one call. Each class keeps
 * its own static RegisterFields(), and the function below runs them one after another. Those that
 * follow the pattern of Control or Turbo's neighbours hand engine::ComponentRegistry a name and
 * the members a template may set.
 */
#include "bonus/bonus_components.h"

#include "bonus/active_bonus_level.h"
#include "bonus/bombs.h"
#include "bonus/bonus_game_control.h"
#include "bonus/bonus_layout.h"
#include "bonus/bonus_stage.h"
#include "bonus/boss_controller.h"
#include "bonus/bullet_script.h"
#include "bonus/button_script.h"
#include "bonus/coin_check.h"
#include "bonus/control.h"
#include "bonus/cow_animations.h"
#include "bonus/cow_down.h"
#include "bonus/ground_slice.h"
#include "bonus/gun_controller.h"
#include "bonus/gun_script.h"
#include "bonus/legacy_follow_camera.h"
#include "bonus/load.h"
#include "bonus/see_touch.h"
#include "bonus/shaking.h"
#include "bonus/slider_hp.h"
#include "bonus/slider_script.h"
#include "bonus/spawn_fly_cows.h"
#include "bonus/training_animation.h"
#include "bonus/turbo.h"
#include "bonus/ufo.h"
#include "bonus/ufo_bullet.h"

namespace game {

// To be called before the bonus templates are loaded, since a template can name a component only
// once it is registered. A new component of the stage needs its header above and its own call in
// this list; nothing here finds classes by itself.
void RegisterBonusComponents() {
    Control::RegisterFields();
    BonusGameControl::RegisterFields();
    ButtonScript::RegisterFields();
    ActiveBonusLevel::RegisterFields();
    Turbo::RegisterFields();
    bombs::RegisterFields();
    groundSlice::RegisterFields();
    SliderScript::RegisterFields();
    SliderHP::RegisterFields();
    SeeTouch::RegisterFields();
    Shaking::RegisterFields();
    TrainingAnimation::RegisterFields();
    CoinCheck::RegisterFields();
    Load::RegisterFields();
    LegacyFollowCamera::RegisterFields();
    Ufo::RegisterFields();
    UfoBullet::RegisterFields();
    CowAnimations::RegisterFields();
    CowDown::RegisterFields();
    SpawnFlyCows::RegisterFields();
    GunController::RegisterFields();
    GunScript::RegisterFields();
    BulletScript::RegisterFields();
    BossController::RegisterFields();
    BonusLayout::RegisterFields();
    // Declared in bonus_stage.h with the stage that reads it, not in bonus_layout.h.
    BonusLayoutList::RegisterFields();
}

}  // namespace game
