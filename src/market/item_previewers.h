#pragma once
// The 3D previews of shop items: a previewer keeps one preview object (the template at
// the item's previewPath) under itself, shaded to a dark silhouette when asked. The
// market screen and the item-reward window place previewers under an
// ItemPreviewContainer, whose camera films them into a texture.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "generated/configs.h"
#include "generated/enums.h"

namespace game {

class BaseItemPreviewer : public engine::Component {
public:
    virtual void ChangeItem(const std::shared_ptr<ConfBaseShopItem>& itemConf, bool needShade);
    virtual void Show(bool skipAnimation);
    virtual void Hide(bool skipAnimation);

    // Paints every mesh under obj in the silhouette colour.
    static void ShadeObject(engine::GameObject& obj);

    engine::GameObject* PreviewObject() const { return _previewObject.Get(); }
    const std::shared_ptr<ConfBaseShopItem>& ItemConf() const { return _itemConf; }

protected:
    void OnDestroy() override;

    std::shared_ptr<ConfBaseShopItem> _itemConf;
    engine::Ref<engine::GameObject> _previewObject;
};

class SkinItemPreviewer : public BaseItemPreviewer {
public:
    // Error.Verify "SkinShopItemPreviewer: invalid type for item config ..." unless the
    // item is a skin.
    void ChangeItem(const std::shared_ptr<ConfBaseShopItem>& itemConf, bool needShade) override;
};

class ConsumableItemPreviewer : public BaseItemPreviewer {};

class FactorySectionItemPreview {
public:
    FactorySectionItemPreview() = delete;
    // A new object "SkinPreview" or "ConsumablePreview" with its previewer; GameException
    // "Doesn't have item preview for shop type <type>" for the other types.
    static BaseItemPreviewer* CreateItemPreview(EnumShopType type);
};

}  // namespace game
