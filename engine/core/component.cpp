/*
 * Ties a component to its object, the frame loop and the routine scheduler. SetEnabled passes a
 * change on to Lifecycle only while the object is active, and the routine methods forward to the
 * running engine's scheduler. Work that only stops or removes something is skipped when no engine
 * runs.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/lifecycle.h"
#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/log.h"

namespace engine {

Component::~Component() {
    if (!routines_.empty() && Engine::IsRunning()) Engine::Current().routines().StopAll(this);
    // The frame loop's lists hold raw pointers, so a component destroyed while still in them must
    // clear its slots here.
    if (inFrameLoop_ && Engine::IsRunning()) Engine::Current().RemoveLive(*this);
}

Transform& Component::transform() const {
    if (!gameObject_) throw NullReferenceException("The component is not attached to an object.");
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // In these cases only the flag is kept; Lifecycle::Refresh reads it when the object becomes
    // active.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
    if (enabled) {
        Lifecycle::Enable(*this);
    } else if (live_) {
        Lifecycle::Disable(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        LogWarning("A routine could not start: its object '" +
                   (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive.");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Engine::IsRunning()) Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (!routines_.empty() && Engine::IsRunning()) Engine::Current().routines().StopAll(this);
}

}  // namespace engine
