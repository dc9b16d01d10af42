/*
 * Ties an InputState to an engine and drives it from a frame-start hook. A repeated Install
 * returns before adding a second hook, which would wipe the frame's edges.
 */
#include "engine/input/input.h"

#include <memory>

#include "engine/core/internal/per_engine.h"
#include "engine/core/time.h"

namespace engine {

InputState& Input::Install(Engine& engine) {
    if (auto installed = PerEngine<InputState>::Find(engine)) return *installed;
    auto input = std::make_shared<InputState>();
    PerEngine<InputState>::Bind(engine, input);
    Clock& clock = engine.clock();
    // The captured shared pointer keeps the state alive as long as the hook.
    engine.AddFrameStartHook([input, &clock] { input->BeginFrame(clock.unscaledTime_); });
    return *input;
}

bool Input::Installed() { return PerEngine<InputState>::Get() != nullptr; }

InputState& Input::Current() {
    InputState* input = PerEngine<InputState>::Get();
    if (!input) throw NullReferenceException("Input is not installed on the running engine.");
    return *input;
}

}  // namespace engine
