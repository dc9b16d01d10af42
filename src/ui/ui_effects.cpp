/*
 * Builds the looping tweens of two effects once, in Start, and turns the third by hand every
 * frame. The tweens take their numbers from the fields at that moment, so the template must have
 * set them by then.
 */
#include "ui/ui_effects.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"

namespace game {

void UiEffectPulse::Start() {
    engine::Transform& target = transform();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // One loop lasts scaleDelay + scaleTime: with 0.5 and 1 it rests 0.5 s, grows for 0.5 s and
    // shrinks for 0.5 s.
    sequence.AppendInterval(scaleDelay)
        .Append(engine::Tweens::Scale(target, scaleSize, scaleTime * 0.5f))
        .Append(engine::Tweens::Scale(target, 1.0f, scaleTime * 0.5f));
    sequence.SetEase(easing).SetLoops(-1).SetAutoKill(false);
}

void UiEffectRotate::Start() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // A full 360 degrees ends where it began, so the next loop starts without a jump.
    sequence.AppendInterval(loopDelay)
        .Append(engine::Tweens::LocalRotate(transform(), {0, 0, 360}, loopTime, engine::RotateMode::AddLocalAxes));
    sequence.SetEase(easing).SetLoops(-1).SetAutoKill(false);
}

// The angles are per frame, not per second: z = 2 at 60 frames a second turns 120 degrees each
// second.
void RotationAnimation::Update() { transform().Rotate({x, y, z}); }

void UiEffectPulse::RegisterFields() {
    engine::ComponentRegistry::Register<UiEffectPulse>("UiEffectPulse")
        .Field("scaleSize", &UiEffectPulse::scaleSize)
        .Field("scaleTime", &UiEffectPulse::scaleTime)
        .Field("scaleDelay", &UiEffectPulse::scaleDelay)
        .Field("easing", &UiEffectPulse::easing);
}

void UiEffectRotate::RegisterFields() {
    engine::ComponentRegistry::Register<UiEffectRotate>("UiEffectRotate")
        .Field("loopTime", &UiEffectRotate::loopTime)
        .Field("loopDelay", &UiEffectRotate::loopDelay)
        .Field("easing", &UiEffectRotate::easing);
}

void RotationAnimation::RegisterFields() {
    engine::ComponentRegistry::Register<RotationAnimation>("RotationAnimation")
        .Field("x", &RotationAnimation::x)
        .Field("y", &RotationAnimation::y)
        .Field("z", &RotationAnimation::z);
}

}  // namespace game
