/*
 * Runs a timed light sequence that starts with three unlit lamps and ends in confetti. Showing the
 * window resets the lamps and stores the callback, and WorkRoutine then lights them one by one,
 * running the callback on the way. The routine has to be started after the window is shown, or it
 * would work with old lamps and an old callback.
 */
#include "screens/traffic_light_window.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "rewards/set_object_active.h"
#include "services/sound.h"
#include "util/error.h"

namespace game {
void TrafficLightWindow::OnInit() {
    // The fixed indices 0 to 2 used later rely on this check, as they are not tested again.
    Error::Verify(_trafficLight.size() == LAMPS && _trafficLight[0] && _trafficLight[1] && _trafficLight[2],
                  "TrafficLightWindow needs its three lamps in _trafficLight.");
}

void TrafficLightWindow::OnShowed() {
    for (const auto& lamp : _trafficLight) lamp->SetSprite(_defaultLight.Get());
    SetObjectActive(_bossMessage.Get(), false);
}

void TrafficLightWindow::OnShowWith(std::function<void()> callback) {
    _callback = std::move(callback);
    SetObjectActive(_message.Get(), true);
}

// Call this after the window is shown, because showing it turns the boss message off and the
// ordinary one on.
void TrafficLightWindow::ActivateBossText() {
    SetObjectActive(_bossMessage.Get(), true);
    SetObjectActive(_message.Get(), false);
}

void TrafficLightWindow::Light(int lamp, engine::Sprite* sprite) {
    _trafficLight[static_cast<size_t>(lamp)]->SetSprite(sprite);
}

engine::Routine TrafficLightWindow::WorkRoutine(float time) {
    // A quarter of the whole time: with 2 seconds the step is 0.5, so the lamps light at 0.5, 1.0
    // and 1.5 and the confetti comes at 2.0.
    const float step = time * 0.25f;
    co_await engine::Seconds{step};
    Light(0, _redLight.Get());
    Sound::Play("TrafficLight1");
    co_await engine::Seconds{step};
    // An empty std::function throws when called, so a window shown without an action skips this.
    if (_callback) _callback();
    Light(1, _redLight.Get());
    Sound::Play("TrafficLight1");
    co_await engine::Seconds{step};
    SetObjectActive(_message.Get(), false);
    Light(2, _greenLight.Get());
    Sound::Play("TrafficLight2");
    co_await engine::Seconds{step};
    ThrowConfetti();
}

void TrafficLightWindow::ThrowConfetti() {
    engine::Camera* camera = engine::Camera::main();
    // Confetti is decoration: with no prefab or no main camera the sequence still finishes.
    if (!_startConfeti || !camera) return;
    engine::GameObject* confetti = engine::GameObject::Instantiate(*_startConfeti, &camera->transform());
    // The lamps live on the screen; the confetti flies in the world just in front of the
    // camera, where the canvas would stand, over lamp 1.
    const engine::Vector3 lamp = _trafficLight[1]->transform().position();
    engine::Canvas* canvas = engine::Canvas::RootOf(*gameObject());
    // The depth sets how far from the camera the screen point is placed; 1 stands in when there is
    // no canvas.
    const float depth = canvas ? canvas->planeDistance() : 1.0f;
    confetti->transform().SetPosition(camera->ScreenToWorldPoint({lamp.x, lamp.y, depth}));
    // Each countdown makes a new object, so it is removed after 2 seconds and does not pile up
    // under the camera.
    engine::GameObject::Destroy(confetti, 2);
}

void TrafficLightWindow::RegisterFields() {
    RegisterWindow<TrafficLightWindow>("TrafficLightWindow")
        .Field("_trafficLight", &TrafficLightWindow::_trafficLight)
        .Field("_redLight", &TrafficLightWindow::_redLight)
        .Field("_greenLight", &TrafficLightWindow::_greenLight)
        .Field("_defaultLight", &TrafficLightWindow::_defaultLight)
        .Field("_message", &TrafficLightWindow::_message)
        .Field("_bossMessage", &TrafficLightWindow::_bossMessage)
        .Field("_startConfeti", &TrafficLightWindow::_startConfeti);
}

}  // namespace game
