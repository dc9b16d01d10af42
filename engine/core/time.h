#pragma once
// The frame clock. Game time follows the global time scale; unscaled time does not.
// During FixedUpdate, deltaTime() reads as the fixed step, as physics code expects.

namespace engine {

struct ClockSettings {
    double fixedDeltaTime = 0.02;     // one physics step
    double maximumDeltaTime = 1.0 / 3.0;  // a slower frame counts as this long, so the
                                          // physics catch-up of one frame stays bounded
};

class Clock {
public:
    explicit Clock(const ClockSettings& settings = {}) : settings_(settings) {}

    // Starts a frame that took realDelta seconds of real time; returns the game time it
    // advances by.
    // Frames are numbered from 1; 0 means no frame has started yet.
    double BeginFrame(double realDelta);

    // Physics steps owed for this frame; each call consumes one.
    bool TakeFixedStep();

    ClockSettings settings_;
    double timeScale_ = 1.0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

// Static view of the running engine's clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();               // game time since start
    static float unscaledTime();       // real time since start, unaffected by the scale
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative scales are treated as 0
    static long long frameCount();
    static bool inFixedTimeStep();

    static Clock& Current();  // the running engine's clock
    static void Bind(Clock* clock);
};

}  // namespace engine
