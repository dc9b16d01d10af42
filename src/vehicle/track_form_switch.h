#pragma once
// Shows the race opponent in the form its stretch of track calls for: a car on the
// ground, a plane over gaps, a drill through mounds. Sits beside the TrackBuilder whose
// layout it follows; the opponent's own path already carries it the right way.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "opponents/police.h"
#include "vehicle/track_builder.h"

namespace game {

// What templates set on a TrackFormSwitch. Its copy constructor copies all of it at once
// and none of the running state.
struct TrackFormSwitchFields {
    engine::Ref<Police> _police;
};

class TrackFormSwitch : public engine::Component, public TrackFormSwitchFields {
public:
    static void RegisterFields();

    TrackFormSwitch() = default;
    TrackFormSwitch(const TrackFormSwitch& other) : Component(other), TrackFormSwitchFields(other) {}

    // The form shown last; none before the opponent first appears.
    std::optional<TrackForm> Shown() const { return shown_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<TrackBuilder> track_;
    std::optional<TrackForm> shown_;
};

}  // namespace game
