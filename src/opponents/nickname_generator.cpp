#include "opponents/nickname_generator.h"

#include <cstddef>

#include "app/game_settings.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "generated/configs.h"
#include "util/error.h"

namespace game {
namespace {

// How far the plate keeps from the screen's edges, in canvas units.
constexpr float kScreenMargin = 6;

// How many UTF-16 units the text takes: characters beyond the basic plane take two.
std::size_t Utf16Length(const std::string& text) {
    // Counts lead bytes only: a two-byte "é" gives 1, a four-byte emoji (lead byte 0xF0 or above)
    // gives 2.
    std::size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Widens drawn by the rectangle of every active object from object down, parents before
// children, as GetComponentsInChildren would list them, without a list made every frame.
void WidenByDrawnParts(const engine::GameObject& object, engine::Rect& drawn) {
    if (!object.activeInHierarchy()) return;
    object.ForEachComponent<engine::RectTransform>([&drawn](const engine::RectTransform& part) {
        const engine::Rect rect = part.WorldRect();
        drawn = engine::Rect::MinMax(glm::min(drawn.min(), rect.min()), glm::max(drawn.max(), rect.max()));
    });
    const engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) WidenByDrawnParts(*transform.GetChild(i)->gameObject(), drawn);
}

}  // namespace

void NicknameGenerator::Awake() {
    // Taken before the first fit so that OnDisable can restore the authored size.
    if (_background) _defaultBackgroundSize = _background->sizeDelta();
    _camera = engine::Camera::main();
    if (_view && _view->GetComponent<engine::Canvas>()) _view->transform().SetParent(nullptr, false);
}

void NicknameGenerator::OnEnable() {
    if (_view) _view->SetActive(true);
}

void NicknameGenerator::Generate() {
    const auto& opponents = GameSettings::opponents();
    if (!opponents) throw engine::NullReferenceException("The opponents' nicknames need the loaded game settings.");
    const auto& nicknames = opponents->nicknames;
    Error::Verify(nicknames && !nicknames->empty(), "The opponents config has no nicknames.");
    const int index = engine::Random::Range(0, static_cast<int>(nicknames->size()));
    SetName((*nicknames)[static_cast<std::size_t>(index)]);
}

void NicknameGenerator::SetName(const std::string& nickname) {
    _text->SetText(nickname);
    // Must follow SetText, because the width is computed from the text read back from the label.
    FitBackground();
}

void NicknameGenerator::FitBackground() {
    // Half the font size plus 0.05 per unit: font size 20 and a four-letter name give 10.05 * 4 =
    // 40.2. The height is kept.
    const float width = (static_cast<float>(_text->fontSize()) * 0.5f + 0.05f) *
                        static_cast<float>(Utf16Length(_text->text()));
    _background->SetSizeDelta({width, _background->sizeDelta().y});
}

void NicknameGenerator::LateUpdate() {
    // Retried each frame while there is no main camera, for instance when none existed at Awake.
    if (!_camera) _camera = engine::Camera::main();
    if (!_view || !_camera) return;
    // A label drawn on the screen faces the camera by itself and only needs placing.
    if (auto* canvas = _view->GetComponent<engine::Canvas>()) {
        PlaceOverAnchor(*canvas);
    } else {
        _view->transform().LookAt(_camera->transform().position());
    }
}

void NicknameGenerator::PlaceOverAnchor(const engine::Canvas& canvas) {
    if (!_background) return;
    const engine::Vector3 screen = _camera->WorldToScreenPoint(transform().position());
    const bool inFront = screen.z > 0;
    _background->gameObject()->SetActive(inFront);
    if (!inFront) return;
    const engine::Vector2 over{screen.x, screen.y};
    _background->SetAnchoredPosition(canvas.ScreenToCanvas(over));
    _background->SetAnchoredPosition(canvas.ScreenToCanvas(over + ShiftOntoScreen(canvas)));
}

engine::Vector2 NicknameGenerator::ShiftOntoScreen(const engine::Canvas& canvas) const {
    // The plate as drawn: its own rectangle and its parts, which may reach beyond it.
    engine::Rect plate = _background->WorldRect();
    WidenByDrawnParts(*_background->gameObject(), plate);
    const engine::Rect screen = canvas.GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Vector2 margin{kScreenMargin * canvas.scaleFactor()};
    const engine::Vector2 low = screen.min() + margin - plate.min();   // the shift that brings it in at the left or bottom
    const engine::Vector2 high = screen.max() - margin - plate.max();  // and at the right or top
    // A plate wider than the screen keeps its left edge in sight.
    return glm::max(glm::min(engine::Vector2{0, 0}, high), low);
}

void NicknameGenerator::OnDisable() {
    if (_text) _text->SetText("");
    if (_background) _background->SetSizeDelta(_defaultBackgroundSize);
    // A detached canvas no longer follows this object's active state, so it has to be hidden
    // explicitly.
    if (_view && _view->GetComponent<engine::Canvas>()) _view->SetActive(false);
}

void NicknameGenerator::OnDestroy() {
    // The plate's canvas left this hierarchy, so it is not destroyed with it.
    if (_view && !_view->transform().parent()) engine::GameObject::Destroy(_view.Get());
}

void NicknameGenerator::RegisterFields() {
    engine::ComponentRegistry::Register<NicknameGenerator>("NicknameGenerator")
        .Field("_background", &NicknameGenerator::_background)
        .Field("_text", &NicknameGenerator::_text)
        .Field("_view", &NicknameGenerator::_view);
}

}  // namespace game
