/*
 * Runs the life of one effect: Play checks its input and starts it, Update ticks it until the
 * duration is used up, and Stop calls OnStop once per play.
 */
#include "engine/feedback/feedback.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/time.h"

namespace engine {
namespace {

void CheckAmount(const char* name, float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(std::string(name) + ": must be a finite number of 0 or more, got " +
                                    std::to_string(value) + ".");
    }
}

}  // namespace

void Feedback::CheckPlayable(float intensity) const {
    CheckAmount("intensity", intensity);
    CheckAmount("duration", duration);
}

void Feedback::Play(const Vector3& position, float intensity) {
    CheckPlayable(intensity);
    // A running effect must undo its changes before OnPlay overwrites the state that the undo
    // needs.
    Stop();
    if (!isActiveAndEnabled() || duration == 0.0f) return;
    elapsed_ = 0;
    intensity_ = intensity;
    playing_ = true;
    OnPlay(position);
}

void Feedback::Stop() {
    if (!playing_) return;
    playing_ = false;
    OnStop();
}

float Feedback::Fade() const {
    if (!playing_) return 0.0f;
    return std::fmax(0.0f, 1.0f - elapsed_ / duration);
}

void Feedback::Update() {
    if (!playing_) return;
    if (elapsed_ >= duration) {
        Stop();
        return;
    }
    // Ticks before adding time, so the first tick gets 0. With duration 0.25 and frames of 0.125,
    // it ticks at 0 and 0.125, and the third update stops it.
    OnTick(elapsed_);
    elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

}  // namespace engine
