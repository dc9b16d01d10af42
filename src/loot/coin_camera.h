#pragma once
// The camera far outside the world that films the counter's coin into a texture. The
// coin spins a full turn with a springy scale punch whenever the count changes.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"

namespace game {

// What templates set on a CoinCamera. Its copy constructor copies all of it at once and
// none of the running state.
struct CoinCameraFields {
    engine::Ref<engine::GameObject> view;
    int _textureSize = 256;
};

class CoinCamera : public engine::Component, public CoinCameraFields {
public:
    static void RegisterFields();

    CoinCamera() = default;
    CoinCamera(const CoinCamera& other) : engine::Component(other), CoinCameraFields(other) {}

    // Plays the spin again from its start.
    void RotateView();
    // What the camera draws into (made when the component is created).
    const std::shared_ptr<engine::RenderTexture>& targetTexture() const { return _texture; }
    bool isAnimating() const { return _animation.IsPlaying(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence _animation;
    std::shared_ptr<engine::RenderTexture> _texture;
};

}  // namespace game
