/*
 * Gives the camera a texture in Awake and prepares one spin-and-punch sequence in Start, which
 * RotateView replays from the beginning. The texture is there before any animation is, so it can
 * be shown without waiting for a spin. OnDestroy kills the sequence.
 */
#include "loot/coin_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"

namespace game {

void CoinCamera::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // A texture the camera already has is kept; _textureSize counts only when there is none.
    if (!camera->targetTexture) camera->targetTexture = std::make_shared<engine::RenderTexture>(_textureSize, _textureSize);
    _texture = camera->targetTexture;
}

void CoinCamera::Start() {
    if (!view) return;
    engine::Transform& coin = view->transform();
    _animation = engine::Tweens::NewSequence();
    _animation.Append(engine::Tweens::Rotate(coin, coin.eulerAngles() + engine::Vector3{0, 360, 0}, 0.6f,
                                             engine::RotateMode::Beyond360));
    _animation.Join(engine::Tweens::PunchScale(coin, {0.5f, 0.5f, 0.5f}, 0.4f, 10, 1));
    // Without this the sequence would be discarded once complete, leaving RotateView nothing to
    // restart.
    _animation.SetAutoKill(false);
    // It rests in its end state until the first change of the count.
    _animation.Complete();
}

void CoinCamera::RotateView() {
    if (_animation) _animation.Restart(true);
}

void CoinCamera::OnDestroy() {
    if (_animation) _animation.Kill();
}

void CoinCamera::RegisterFields() {
    engine::ComponentRegistry::Register<CoinCamera>("CoinCamera")
        .Field("view", &CoinCamera::view)
        .Field("_textureSize", &CoinCamera::_textureSize);
}

}  // namespace game
