#pragma once
// The stage the 3D previews of shop items stand on: a camera far outside the world films
// its "Stage" child into a texture that a window shows, and turns the stage slowly so the
// item is seen from all round. Made from "UI/ItemPreviews/ItemPreviewContainer".

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/render_texture.h"

namespace game {

struct ItemPreviewContainerFields {
    engine::Ref<engine::GameObject> _stage;
    int _textureSize = 384;
    float _turnSpeed = 40;  // degrees a second
};

class ItemPreviewContainer : public engine::Component, public ItemPreviewContainerFields {
public:
    static constexpr const char* kResource = "UI/ItemPreviews/ItemPreviewContainer";
    // Far from every level and from the coin counter's camera.
    static constexpr engine::Vector3 kPosition{-2000, 0, 0};

    static void RegisterFields();

    ItemPreviewContainer() = default;
    ItemPreviewContainer(const ItemPreviewContainer& other)
        : engine::Component(other), ItemPreviewContainerFields(other) {}

    // A new container at kPosition.
    static ItemPreviewContainer* Create();

    // Where previewers are put (the container itself when the template has no stage).
    engine::Transform& Stage();
    const std::shared_ptr<engine::RenderTexture>& targetTexture() const { return _texture; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::RenderTexture> _texture;
};

}  // namespace game
