/*
 * In LateUpdate it looks up the form for the opponent's world x in the track's layout and calls
 * the matching Police method, but only when the form differs from the last one shown.
 */
#include "vehicle/track_form_switch.h"

#include "engine/core/clone_map.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void TrackFormSwitch::RemapReferences(const engine::CloneMap& map) { map.Remap(_police); }

void TrackFormSwitch::Awake() {
    track_ = GetComponent<TrackBuilder>();
    if (!track_) throw engine::NullReferenceException("TrackFormSwitch needs a TrackBuilder on its object");
}

void TrackFormSwitch::LateUpdate() {
    // Only a visible opponent changes form; it is hidden until the countdown shows it.
    if (!_police || !_police->isActiveAndEnabled() || !track_ || !track_->Built()) return;
    const TrackForm form = track_->FormAt(_police->transform().position().x);
    // shown_ starts empty, so the first frame with a visible opponent sets a form even when that
    // is Car. It also survives hiding.
    if (shown_ == form) return;
    shown_ = form;
    switch (form) {
        case TrackForm::Car: _police->car(); break;
        case TrackForm::Plane: _police->plane(); break;
        case TrackForm::Drill: _police->drill(); break;
    }
}

void TrackFormSwitch::RegisterFields() {
    engine::ComponentRegistry::Register<TrackFormSwitch>("TrackFormSwitch").Field("_police", &TrackFormSwitch::_police);
}

}  // namespace game
