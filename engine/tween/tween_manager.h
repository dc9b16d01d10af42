#pragma once
// Runs the tweens of one engine: at the start of every frame it moves each playing
// top-level tween on by the frame's game time (or real time), ends tweens whose linked
// objects are gone and lets go of killed ones. A tween made during a frame first moves
// in the next one. The manager goes with its engine, so every engine (every test) starts
// with none. The game installs it when it makes its engine; otherwise the first tween
// installs it, which must then not happen inside a frame-start hook (the engine would be
// adding a hook to the list it is running through).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class Engine;

class TweenManager {
public:
    // The manager of the running engine, installed on first use.
    static TweenManager& Current();
    // Installs a manager on the engine unless it has one; returns the engine's manager.
    static TweenManager& Install(Engine& engine);

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // Takes a new tween into the running set.
    void Add(std::shared_ptr<TweenCore> tween);
    // One frame's step: gameDelta seconds of game time, realDelta of real time.
    void Step(double gameDelta, double realDelta);

    // Top-level tweens that are not killed, paused ones included.
    size_t ActiveCount() const;

private:
    explicit TweenManager(Engine& engine);

    Engine* engine_;
    TweenManager* previous_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
