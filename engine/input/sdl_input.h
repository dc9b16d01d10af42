#pragma once
// Hands the window's SDL events to the running engine's input. The window calls this for
// every event it pumps, before the frame they belong to begins (in the loop before
// Engine::Frame, or from a frame-start hook added before Input::Install).
//
// Mouse, finger and key events are translated: positions become screen pixels measured
// from the bottom-left (the window's top row is y = height - 1), fingers get small
// fingerIds, key repeats are no new presses, and keys the game does not know are ignored.
// Touches also arrive as the primary mouse button, as SDL reports them both ways.
// Game-controller buttons and axes arrive as GamepadButton and GamepadAxis (the window
// opens each pad as it is plugged in); a pad that is unplugged lets go of everything.

union SDL_Event;

namespace engine {

// Whether the event was input; false for other events and when no input is installed.
bool FeedSdlEvent(const SDL_Event& event);

}  // namespace engine
