/*
 * Plays the bonus layouts unattended through a simulated pointer. Update is a small state machine:
 * it presses start, steers while the outcome is PLAYING, reports once the run is over, and then
 * presses next, until enough layouts are played and it asks the application to quit. All input
 * goes through hand_, whose held press carries over from one Update to the next as a drag.
 */
#include "startup/autoplay_bonus.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "bonus/bonus_game_control.h"
#include "bonus/bonus_layout.h"
#include "bonus/bonus_stage.h"
#include "bonus/button_script.h"
#include "bonus/control.h"
#include "bonus/cow_down.h"
#include "bonus/spawn_fly_cows.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "loot/money.h"
#include "save/save_load_operations.h"

namespace game {
namespace {

constexpr uint32_t kHurtsMask = 1u << 12;  // shots and the early boss's obstacles
constexpr float kLookAheadSeconds = 0.9f;
constexpr float kBodyRadius = 0.6f;
constexpr float kDragPixels = 80;
constexpr float kCowHalfWidth = 0.7f;

const char* OutcomeName(BonusLayout::Outcome outcome) {
    return outcome == BonusLayout::Outcome::WIN ? "WIN" : "FAIL";
}

// The pressable button of the layout's button scripts that pick is looking for.
engine::Button* FindButton(const BonusLayout& layout, engine::Ref<engine::Button> ButtonScript::*pick) {
    // Returns the first match that can be pressed now, or null, which Update takes to mean that
    // this step is not due.
    for (ButtonScript* script : layout.gameObject()->GetComponentsInChildren<ButtonScript>()) {
        if (engine::Button* button = (script->*pick).Get(); CanPress(button)) return button;
    }
    return nullptr;
}

// True when a sphere of kBodyRadius moved along +x for reach meets nothing in kHurtsMask. Trigger
// colliders count as hits too.
bool LaneClear(const engine::Vector3& from, float reach) {
    engine::RaycastHit hit;
    return !engine::Physics::SphereCast(from, kBodyRadius, {1, 0, 0}, hit, reach, kHurtsMask,
                                        engine::QueryTriggerInteraction::Collide);
}

}  // namespace

void BonusAutoplayBot::Update() {
    // A gesture still being carried out is left to finish before anything new is decided.
    if (quitting_ || hand_.busy()) return;
    BonusLayout* layout = engine::SceneManager::Current().FindObjectOfType<BonusLayout>();
    if (!layout) return;
    // Has to come before the start press, so that the money baseline is taken before the run earns
    // anything.
    if (layout != layout_.Get()) Meet(*layout);
    if (engine::Button* start = FindButton(*layout, &ButtonScript::startButton)) {
        Press(*start);
        startedAt_ = static_cast<double>(engine::Time::time());
        return;
    }
    if (layout->outcome() == BonusLayout::Outcome::PLAYING) {
        if (drives) Drive(*layout);
        return;
    }
    if (!reported_) {
        // The money line counts the coins still in the air too.
        if (hand_.held()) hand_.Release();
        // May take many updates: the report is held back until no Money object is left, and the
        // next button is not tried before reported_ is set.
        if (engine::SceneManager::Current().FindObjectsOfType<Money>().empty()) Report(*layout);
        return;
    }
    if (engine::Button* next = FindButton(*layout, &ButtonScript::nextButton)) Press(*next);
}

void BonusAutoplayBot::Meet(BonusLayout& layout) {
    layout_ = &layout;
    reported_ = false;
    moneyAtStart_ = SaveLoadOperations::Moneys();
}

void BonusAutoplayBot::Report(const BonusLayout& layout) {
    reported_ = true;
    const SpawnFlyCows* cows = layout.Cows();
    lastCaught_ = cows ? cows->caught : 0;
    lastCows_ = cows ? cows->spawn : 0;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(engine::Time::time()) - startedAt_);
    if (report) {
        report("bonus " + std::to_string(BonusStage::CurrentIndex()) + " " + layout.gameObject()->name() + " " +
               OutcomeName(layout.outcome()) + " " + seconds + "s " + std::to_string(lastCaught_) + "/" +
               std::to_string(lastCows_) + " cows " + std::to_string(SaveLoadOperations::Moneys() - moneyAtStart_) +
               " money");
    }
    ++played_;
    // With layouts unset, the run ends after as many reports as there are layouts: with 5 of them,
    // the fifth report quits. quitting_ then keeps later updates from pressing anything.
    if (played_ >= layouts.value_or(BonusStage::LayoutCount())) {
        quitting_ = true;
        engine::Application::RequestQuit(0);
    }
}

void BonusAutoplayBot::Press(engine::Button& button) {
    // A drag may still be held from driving; it is ended first so that the click is a press of its
    // own.
    if (hand_.held()) hand_.Release();
    const engine::Rect area = button.GetComponent<engine::RectTransform>()->WorldRect();
    hand_.Click({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
}

void BonusAutoplayBot::Drive(const BonusLayout& layout) {
    const Control* vehicle = layout._player ? layout._player->GetComponent<Control>() : nullptr;
    if (!vehicle) return;
    if (vehicle->InBonusRun()) {
        CatchCows(*vehicle);
    } else if (vehicle->Driving()) {
        Dodge(*vehicle);
    }
}

// The form whose height is clear for the next stretch of road, the current one first,
// then the car, the plane and the drill; the drag that holds it.
void BonusAutoplayBot::Dodge(const Control& vehicle) {
    const engine::Vector3 at = vehicle.transform().position();
    // The distance covered in the look-ahead time: at speed 10 and a turbo factor of 1 it is 9
    // units. The casts start one unit behind the vehicle and run reach + 1, so they still end 9
    // units ahead but also cover what is right beside it.
    const float reach = vehicle.speed * vehicle.TurboFactor() * kLookAheadSeconds;
    const engine::Vector3 back{at.x - 1, 0, at.z};
    auto heightOf = [&](Control::Mode mode) {
        switch (mode) {
            case Control::Mode::PLANE:
                return vehicle.roadY + vehicle.flyHeight;
            case Control::Mode::DRILL:
                return vehicle.roadY - vehicle.digDepth;
            case Control::Mode::CAR:
                break;
        }
        return vehicle.roadY;
    };
    Control::Mode wanted = vehicle.mode();
    // The current form comes first, so the vehicle changes only when its own lane is blocked. It
    // turns up again later in the list, which merely repeats a cast that already failed. If no
    // lane is clear, wanted stays the current form.
    for (Control::Mode mode : {vehicle.mode(), Control::Mode::CAR, Control::Mode::PLANE, Control::Mode::DRILL}) {
        if (LaneClear({back.x, heightOf(mode), back.z}, reach + 1)) {
            wanted = mode;
            break;
        }
    }
    const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f};
    // The car is the form with no touch held, so letting go is enough.
    if (wanted == Control::Mode::CAR) {
        if (hand_.held()) hand_.Release();
        return;
    }
    // The press and the drag are separate steps: this update only touches the centre, and a later
    // one moves from there.
    if (!hand_.held()) {
        pressY_ = centre.y;
        hand_.Press(centre);
        return;
    }
    // Offsets are measured from the original press. On a screen 1080 high the press is at 540, the
    // plane at 620 and the drill at 460, so one held touch can go from plane to drill directly.
    const float dy = wanted == Control::Mode::PLANE ? kDragPixels : -kDragPixels;
    if (hand_.position().y != pressY_ + dy) hand_.MoveTo({centre.x, pressY_ + dy});
}

// The cow that lands first among those the vehicle can still get under in time.
void BonusAutoplayBot::CatchCows(const Control& vehicle) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 at = vehicle.transform().position();
    const auto* steering = vehicle.GetComponent<BonusGameControl>();
    const float topSpeed = steering ? steering->speed : 0;
    if (topSpeed <= 0) return;
    const CowDown* target = nullptr;
    float soonest = std::numeric_limits<float>::max();
    for (const CowDown* cow : engine::SceneManager::Current().FindObjectsOfType<CowDown>()) {
        // Only cows marked dead and moving are candidates; the speed test also keeps the division
        // below from dividing by zero.
        if (!cow->dead || cow->speed <= 0) continue;
        const engine::Vector3 cowAt = cow->transform().position();
        const float landsIn = (cowAt.y - at.y) / cow->speed;
        if (landsIn < 0) continue;
        // A cow 6 units above falling at 3 lands in 2 s. If it is 4.7 to the side, 4 remain after
        // the half width; at a top speed of 2.5 that takes 1.6 s and the cow is kept, at 1.5 it
        // takes about 2.7 s and it is skipped.
        const float travel = std::max(0.0f, std::abs(cowAt.x - at.x) - kCowHalfWidth);
        if (travel / topSpeed > landsIn) continue;
        if (landsIn < soonest) {
            soonest = landsIn;
            target = cow;
        }
    }
    if (!target) return;
    // Uses the cow's x but the vehicle's own height and depth, so the pointer marks where the
    // vehicle should be, not where the cow is now. Without a target the hand is left as it was.
    const engine::Vector3 aim = camera->WorldToScreenPoint({target->transform().position().x, at.y, at.z});
    const engine::Vector2 point{aim.x, aim.y};
    if (!hand_.held()) {
        hand_.Press(point);
    } else if (hand_.position() != point) {
        hand_.MoveTo(point);
    }
}

}  // namespace game
