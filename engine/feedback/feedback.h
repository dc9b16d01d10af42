#pragma once
// One authored effect of a feedback set (a shake, a flash), played at a world position
// with an intensity (1 plays it as authored). It runs for `duration` seconds from the
// frame it is played in and then undoes whatever it changed. Playing it again restarts
// it; switching it off stops it. Effects on inactive or disabled components do not play.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ComponentRegistration;

class Feedback : public Component {
public:
    float duration = 0.2f;      // seconds; 0 plays nothing
    bool unscaledTime = false;  // run in real time, e.g. through a paused game

    // The fields every effect type has in templates.
    template <class T>
    static ComponentRegistration<T>& RegisterSharedFields(ComponentRegistration<T>& registration) {
        return registration.Field("duration", &Feedback::duration).Field("unscaledTime", &Feedback::unscaledTime);
    }

    // std::invalid_argument when intensity or duration is negative or not finite; the
    // effect is left as it was.
    void Play(const Vector3& position, float intensity = 1);
    void Stop();
    bool IsPlaying() const { return playing_; }

    // What Play checks first, so a set of effects can refuse bad input before any plays.
    void CheckPlayable(float intensity) const;

protected:
    // The effect starts at the position given to Play; intensity() holds the intensity.
    virtual void OnPlay(const Vector3& /*position*/) {}
    // Once a frame while it runs, with the seconds since it started (below duration).
    virtual void OnTick(float /*elapsed*/) {}
    // It ended or was stopped: undo its changes.
    virtual void OnStop() {}

    float elapsed() const { return elapsed_; }
    float intensity() const { return intensity_; }
    // Share of the effect's strength left: 1 at the start, down to 0 at the end.
    float Fade() const;

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    float elapsed_ = 0;
    float intensity_ = 1;
    bool playing_ = false;
};

}  // namespace engine
