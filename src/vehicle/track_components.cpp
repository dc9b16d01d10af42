/*
 * Registers the track's two components and their authored fields under the names level templates
 * use.
 */
#include "vehicle/track_components.h"

#include "engine/templates/component_registry.h"
#include "vehicle/track_builder.h"
#include "vehicle/track_form_switch.h"

namespace game {

void RegisterTrackComponents() {
    // Each string is separate from the member it stands for, so renaming a member leaves templates
    // working. A new authored field belongs here and in TrackBuilder's copy constructor.
    engine::ComponentRegistry::Register<TrackBuilder>("TrackBuilder")
        .Field("segments", &TrackBuilder::segments)
        .Field("width", &TrackBuilder::width)
        .Field("pathHeight", &TrackBuilder::pathHeight)
        .Field("pathZ", &TrackBuilder::pathZ)
        .Field("grassColor", &TrackBuilder::grassColor)
        .Field("soilColor", &TrackBuilder::soilColor)
        .Field("earthColor", &TrackBuilder::earthColor)
        .Field("rockColor", &TrackBuilder::rockColor)
        .Field("skyColor", &TrackBuilder::skyColor)
        .Field("scenerySeed", &TrackBuilder::scenerySeed)
        .Field("_opponent", &TrackBuilder::_opponent)
        .Field("_finish", &TrackBuilder::_finish)
        .Field("_skyLimiter", &TrackBuilder::_skyLimiter);
    // track_ and shown_ stay out, being found or set at run time.
    engine::ComponentRegistry::Register<TrackFormSwitch>("TrackFormSwitch").Field("_police", &TrackFormSwitch::_police);
}

}  // namespace game
