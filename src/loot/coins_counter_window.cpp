/*
 * Runs the coin label, with its counting and pulsing, and the filmed coin picture beside it.
 * OnInit sets up what outlasts a single showing, while OnShowed makes the coin camera and OnHided
 * destroys it. Both sync methods read a total and pass it to SetCoinsText, which starts counting
 * from the number in the label, so the label's text is itself the state a new count takes over.
 * The viewport methods serve coins that fly towards the icon.
 */
#include "loot/coins_counter_window.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "generated/enums.h"
#include "loot/screen_coins.h"
#include "market/inventory.h"
#include "save/save.h"
#include "util/format.h"
#include "util/tween.h"

namespace game {
namespace {

// The label's number, or 0 when it holds none.
uint32_t ReadCount(const engine::Text& label) {
    const std::string& text = label.text();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be digits: "12" gives 12, while "12a", an empty label or a number too
    // large for 32 bits gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

CoinsCounterWindow::~CoinsCounterWindow() = default;

void CoinsCounterWindow::OnInit() {
    _gameCamera = engine::Camera::main();
    _screenCoins = gameObject()->AddComponent<ScreenCoins>();
    // Kept as the base for every pulse, so that a pulse cut short cannot leave a larger size for
    // the next one to build on.
    if (_coinsCount) _labelFontSize = _coinsCount->fontSize();
    _coinPicture = std::make_unique<engine::UiTexture>("CoinPicture", 1, 1);
    if (_coinCounter) {
        if (auto* icon = _coinCounter->GetComponent<engine::RawImage>()) icon->SetTexture(_coinPicture.get());
    }
}

void CoinsCounterWindow::OnShowed() {
    if (_coinCameraPrefab) {
        engine::GameObject* camera =
            engine::GameObject::Instantiate(*_coinCameraPrefab, COIN_CAMERA_POSITION, engine::kIdentityRotation);
        _coinView = camera->GetComponent<CoinCamera>();
        _coinCamera = camera->GetComponent<engine::Camera>();
        if (_coinView && _coinPicture) _coinPicture->ShowRenderTexture(_coinView->targetTexture());
    }
    // Sets the starting number for the sync below, which counts up from 0 instead of from what an
    // earlier showing left in the label.
    if (_coinsCount) _coinsCount->SetText("0");
    SyncCoinsCounterWithSave();
}

void CoinsCounterWindow::OnHided() {
    // The coin view sits on the same object as the camera, so one Destroy removes both; the next
    // OnShowed makes a new pair.
    if (_coinCamera) engine::GameObject::Destroy(_coinCamera->gameObject());
    _coinCamera = nullptr;
    _coinView = nullptr;
}

void CoinsCounterWindow::SyncCoinsCounterWithSave() {
    SetCoinsText(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
    if (gameObject()->activeInHierarchy()) Pulse();
}

void CoinsCounterWindow::SyncCoinsCounterWithSession() {
    const int earned = G::Instance()->Game()->Session()->CoinsArrived();
    // A negative total would become a huge number when cast to unsigned, so it is raised to 0
    // first.
    SetCoinsText(static_cast<uint32_t>(std::max(0, earned)));
    if (gameObject()->activeInHierarchy()) Pulse();
}

void CoinsCounterWindow::SetCoinsText(uint32_t value) {
    // A value that comes while the window is inactive is dropped, not queued; OnShowed reads the
    // save again.
    if (!_coinsCount || !gameObject()->activeInHierarchy()) return;
    // A new count takes over from the one running, from the number on display.
    StopRoutine(_count);
    _count = StartRoutine(CountRoutine(ReadCount(*_coinsCount), value));
    if (_coinView) _coinView->RotateView();
}

engine::Routine CoinsCounterWindow::CountRoutine(uint32_t from, uint32_t to) {
    const double start = from;
    // Computed in double because the count may also fall, and an unsigned difference would wrap.
    // From 15 to 10 the span is -5, and halfway the label shows floor(12.5) = 12.
    const double span = static_cast<double>(to) - start;
    co_await RunTween(COUNT_TIME, [this, start, span](float t) {
        _coinsCount->SetText(Format("{0}", static_cast<uint32_t>(std::floor(start + span * static_cast<double>(t)))));
    });
}

void CoinsCounterWindow::Pulse() {
    // Two pulses at once would both write the font size, so the running one is stopped first.
    StopRoutine(_pulse);
    _pulse = StartRoutine(PulseRoutine());
}

engine::Routine CoinsCounterWindow::PulseRoutine() {
    // Up by a size and a half and back, always ending at the authored size.
    co_await RunTween(PULSE_TIME, [this](float t) {
        // The cast drops the fraction: t = 0.5 gives 0.75 and adds nothing, t = 1 gives 1.5 and
        // adds 1.
        _coinsCount->SetFontSize(_labelFontSize + static_cast<int>(t * 1.5f));
    });
    co_await RunTween(PULSE_TIME, [this](float t) {
        _coinsCount->SetFontSize(_labelFontSize + static_cast<int>((1 - t) * 1.5f));
    });
}

engine::Camera& CoinsCounterWindow::GameCamera() const {
    // Falls back to the current main camera when the one found in OnInit is gone or was never
    // there.
    engine::Camera* camera = _gameCamera ? _gameCamera.Get() : engine::Camera::main();
    if (!camera) throw engine::NullReferenceException("CoinsCounterWindow has no game camera.");
    return *camera;
}

engine::Vector3 CoinsCounterWindow::WorldToViewportPoint(const engine::Vector3& world) const {
    return GameCamera().WorldToViewportPoint(world);
}

engine::Vector3 CoinsCounterWindow::ViewportToWorldPoint(const engine::Vector3& viewport) const {
    return GameCamera().ViewportToWorldPoint(viewport);
}

engine::Vector3 CoinsCounterWindow::GetCounterViewportPosition(const engine::Vector3& point) const {
    engine::Camera& camera = GameCamera();
    // The icon is on the screen (canvas world space is screen pixels).
    const engine::Vector3 icon = camera.ScreenToViewportPoint(_coinCounter ? _coinCounter->transform().position()
                                                                          : engine::Vector3{0, 0, 0});
    // The point's z in the camera's own space is its distance along the view direction. Using it
    // as the viewport depth puts the result under the icon without bringing it nearer or taking it
    // farther away.
    const float depth = camera.transform().InverseTransformPoint(point).z;
    return camera.ViewportToWorldPoint({icon.x, icon.y, depth});
}

engine::RoutineHandle CoinsCounterWindow::ShowScreenCoins() { return StartRoutine(ScreenCoinsRoutine()); }

engine::Routine CoinsCounterWindow::ScreenCoinsRoutine() {
    _screenCoins->Init(SHOWER_COINS);
    co_await engine::Seconds{1};
    // Started on the ScreenCoins component and not awaited: this routine ends by its own clock, 1
    // + 2 seconds after the coins are set up.
    _screenCoins->StartRoutine(_screenCoins->MoveCoins());
    co_await engine::Seconds{2};
}

void CoinsCounterWindow::RegisterFields() {
    RegisterWindow<CoinsCounterWindow>("CoinsCounterWindow")
        .Field("_coinCameraPrefab", &CoinsCounterWindow::_coinCameraPrefab)
        .Field("_coinsCount", &CoinsCounterWindow::_coinsCount)
        .Field("_coinCounter", &CoinsCounterWindow::_coinCounter);
}

}  // namespace game
