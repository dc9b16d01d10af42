#pragma once
// The coin counter over the screens: a number beside a small spinning 3D coin filmed by
// its own camera. It shows the saved balance or the coins of the current level, counting
// to each new value from the one on display, and it tells flying coins where to aim.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_texture.h"
#include "loot/coin_camera.h"
#include "ui/parameterless_window.h"

namespace game {

class ScreenCoins;

// What templates set on a CoinsCounterWindow. Its copy constructor copies all of it at
// once and none of the running state.
struct CoinsCounterWindowFields {
    engine::Ref<engine::GameObject> _coinCameraPrefab;
    engine::Ref<engine::Text> _coinsCount;
    engine::Ref<engine::RectTransform> _coinCounter;
};

class CoinsCounterWindow : public ParameterlessWindow, public CoinsCounterWindowFields {
public:
    static void RegisterFields();

    static constexpr float COUNT_TIME = 0.5f;
    static constexpr float PULSE_TIME = 0.1f;
    static constexpr int SHOWER_COINS = 15;
    // Where the coin camera stands, far from any track.
    static inline const engine::Vector3 COIN_CAMERA_POSITION{-1000, 0, 0};

    CoinsCounterWindow() = default;
    CoinsCounterWindow(const CoinsCounterWindow& other)
        : ParameterlessWindow(other), CoinsCounterWindowFields(other) {}
    ~CoinsCounterWindow() override;

    int ZOrder() const override { return -4; }

    void SyncCoinsCounterWithSave();
    void SyncCoinsCounterWithSession();
    void SetCoinsText(uint32_t value);

    engine::Vector3 WorldToViewportPoint(const engine::Vector3& world) const;
    engine::Vector3 ViewportToWorldPoint(const engine::Vector3& viewport) const;
    // The world point at `point`'s depth that the game camera shows at the coin icon.
    engine::Vector3 GetCounterViewportPosition(const engine::Vector3& point) const;
    // Throws a shower of coins into the counter; the handle ends when it has.
    engine::RoutineHandle ShowScreenCoins();

    CoinCamera* coinView() const { return _coinView.Get(); }

protected:
    void OnInit() override;
    void OnShowed() override;
    void OnHided() override;

private:
    void Pulse();
    engine::Routine CountRoutine(uint32_t from, uint32_t to);
    engine::Routine PulseRoutine();
    engine::Routine ScreenCoinsRoutine();
    engine::Camera& GameCamera() const;

    engine::Ref<ScreenCoins> _screenCoins;
    engine::Ref<CoinCamera> _coinView;
    engine::Ref<engine::Camera> _coinCamera;
    engine::Ref<engine::Camera> _gameCamera;
    // The icon's picture: what the coin camera films.
    std::unique_ptr<engine::UiTexture> _coinPicture;
    engine::RoutineHandle _count;
    engine::RoutineHandle _pulse;
    int _labelFontSize = 0;
};

}  // namespace game
