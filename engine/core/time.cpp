/*
 * Advances the frame clock and gives static access to the bound one. BeginFrame adds scaled time
 * to an accumulator, and repeated TakeFixedStep calls spend it in whole steps; the remainder
 * carries into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {
namespace {
Clock* g_clock = nullptr;
}

double Clock::BeginFrame(double realDelta) {
    ++frameCount_;
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // The cap comes before the scale and leaves unscaled time alone: a 0.5 s frame at scale 1
    // advances game time by 1/3 s, enough for 16 steps of 0.02 s with about 0.013 s left over.
    deltaTime_ = std::min(realDelta, settings_.maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    return deltaTime_;
}

bool Clock::TakeFixedStep() {
    // A tiny tolerance keeps float noise from dropping a step that is due.
    if (accumulator_ + 1e-9 < settings_.fixedDeltaTime) return false;
    accumulator_ -= settings_.fixedDeltaTime;
    fixedTime_ += settings_.fixedDeltaTime;
    return true;
}

Clock& Time::Current() {
    if (!g_clock) throw NullReferenceException("No engine is running: the clock is not available.");
    return *g_clock;
}
void Time::Bind(Clock* clock) { g_clock = clock; }

float Time::deltaTime() {
    const Clock& c = Current();
    return static_cast<float>(c.inFixedStep_ ? c.settings_.fixedDeltaTime : c.deltaTime_);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Current().unscaledDeltaTime_); }
float Time::fixedDeltaTime() { return static_cast<float>(Current().settings_.fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // With a step of zero, TakeFixedStep would take nothing off the accumulator and never return
    // false; the floor rules that out.
    Current().settings_.fixedDeltaTime = std::max(1e-4, static_cast<double>(seconds));
}
float Time::time() {
    const Clock& c = Current();
    return static_cast<float>(c.inFixedStep_ ? c.fixedTime_ : c.time_);
}
float Time::unscaledTime() { return static_cast<float>(Current().unscaledTime_); }
float Time::realtimeSinceStartup() { return unscaledTime(); }
double Time::timeAsDouble() { return Current().time_; }
double Time::unscaledTimeAsDouble() { return Current().unscaledTime_; }
float Time::timeScale() { return static_cast<float>(Current().timeScale_); }
// Takes effect at the next BeginFrame. At 0 game time then stands still, while unscaled time runs
// on.
void Time::SetTimeScale(float scale) { Current().timeScale_ = std::max(0.0f, scale); }
long long Time::frameCount() { return Current().frameCount_; }
bool Time::inFixedTimeStep() { return Current().inFixedStep_; }

}  // namespace engine
