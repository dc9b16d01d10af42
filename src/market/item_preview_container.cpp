/*
 * Owns the link between the preview camera and the texture it films into. Awake settles the
 * texture, Stage gives callers the transform to put previewers under, and Update turns it.
 */
#include "market/item_preview_container.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"
#include "util/assets.h"

namespace game {

ItemPreviewContainer* ItemPreviewContainer::Create() {
    auto* container = Assets::Create<ItemPreviewContainer>(kResource);
    container->transform().SetPosition(kPosition);
    return container;
}

void ItemPreviewContainer::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // A texture the camera already has is kept, and _textureSize then plays no part. Without a
    // camera targetTexture() stays null.
    if (!camera->targetTexture) camera->targetTexture = std::make_shared<engine::RenderTexture>(_textureSize, _textureSize);
    _texture = camera->targetTexture;
}

engine::Transform& ItemPreviewContainer::Stage() { return _stage ? _stage->transform() : transform(); }

// Unscaled time keeps the item turning while game time is paused; at 40 degrees a second a 0.05 s
// frame turns it 2 degrees. Without a stage nothing turns, since Stage() is then the object that
// carries the camera.
void ItemPreviewContainer::Update() {
    if (!_stage) return;
    _stage->transform().Rotate({0, _turnSpeed * engine::Time::unscaledDeltaTime(), 0});
}

void ItemPreviewContainer::RegisterFields() {
    engine::ComponentRegistry::Register<ItemPreviewContainer>("ItemPreviewContainer")
        .Field("_stage", &ItemPreviewContainer::_stage)
        .Field("_textureSize", &ItemPreviewContainer::_textureSize)
        .Field("_turnSpeed", &ItemPreviewContainer::_turnSpeed);
}

}  // namespace game
