#pragma once
// Where the frame loop's time goes, phase by phase, for the benchmarks: off unless turned
// on, and then two clock reads a phase. Game code may book a share of its own (the bot
// books its Update) so that a report can set it apart from the phase holding it.

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

class FrameProfile {
public:
    enum Phase : std::size_t {
        kFrameStart,   // background results, input, the UI's layout and pointers
        kFixedUpdate,  // components' FixedUpdate
        kPhysics,      // the physics steps
        kUpdate,       // components' Update
        kRoutines,
        kLateUpdate,   // components' LateUpdate
        kRender,       // render hooks (drawing, when there is a window)
        kCleanup,      // destruction at the end of the frame
        kBot,          // booked by the autoplay bot, inside kUpdate
        kPhaseCount,
    };

    static void SetEnabled(bool on) { enabled_ = on; }
    static bool enabled() { return enabled_; }
    static void Reset() { seconds_.fill(0); }
    static double seconds(Phase phase) { return seconds_[phase]; }
    static void Book(Phase phase, double spent) { seconds_[phase] += spent; }

    // Books the time from its making to its end under a phase, when profiling is on.
    class Scope {
    public:
        explicit Scope(Phase phase) : phase_(phase) {
            if (enabled_) start_ = std::chrono::steady_clock::now();
        }
        ~Scope() {
            if (enabled_) Book(phase_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Phase phase_;
        std::chrono::steady_clock::time_point start_{};
    };

private:
    static inline bool enabled_ = false;
    static inline std::array<double, kPhaseCount> seconds_{};
};

}  // namespace engine
