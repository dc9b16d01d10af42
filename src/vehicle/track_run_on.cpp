#include "vehicle/track_run_on.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "vehicle/track_builder.h"

namespace game {
namespace {

// The height of the surface at the track's start and end, just inside them.
float Rise(const TrackLayout& layout) {
    constexpr float kInside = 0.01f;
    return layout.SurfaceAt(layout.length - kInside).value_or(0) - layout.SurfaceAt(kInside).value_or(0);
}

}  // namespace

void TrackRunOn::Start() {
    _builder = GetComponent<TrackBuilder>();
    if (!_builder || !_builder->Built()) throw std::invalid_argument("TrackRunOn needs a built TrackBuilder beside it");
    endX_ = transform().position().x + _builder->Layout().length;
    endY_ = Rise(_builder->Layout());
}

void TrackRunOn::Update() {
    if (!_player || !_builder) return;
    if (_player->transform().position().x > endX_ - _buildAhead) LayNextPiece();
}

void TrackRunOn::LayNextPiece() {
    const TrackLayout& layout = _builder->Layout();
    if (layout.length <= 0) return;
    engine::GameObject* piece = engine::GameObject::Create("Track Piece " + std::to_string(++laid_), transform().parent());
    piece->transform().SetPosition(transform().position() + engine::Vector3{endX_ - transform().position().x, endY_, 0});
    piece->transform().SetRotation(transform().rotation());
    // Built when it wakes, so its segments are in place first; it leads no opponent and
    // has no finish.
    piece->SetActive(false);
    auto* copy = piece->AddComponent<TrackBuilder>();
    static_cast<TrackBuilderFields&>(*copy) = static_cast<const TrackBuilderFields&>(*_builder);
    copy->_opponent = nullptr;
    copy->_finish = nullptr;
    piece->SetActive(true);
    endX_ += layout.length;
    endY_ += Rise(layout);
    pieces_.emplace_back(piece);
    // The vehicle is on the piece before the new one; older ones beyond the kept ones go.
    while (static_cast<int>(pieces_.size()) > _keepBehind + 2) {
        if (pieces_.front()) engine::GameObject::Destroy(pieces_.front().Get());
        pieces_.pop_front();
    }
}

void TrackRunOn::RegisterFields() {
    engine::ComponentRegistry::Register<TrackRunOn>("TrackRunOn")
        .Field("_player", &TrackRunOn::_player)
        .Field("_buildAhead", &TrackRunOn::_buildAhead)
        .Field("_keepBehind", &TrackRunOn::_keepBehind);
}

}  // namespace game
