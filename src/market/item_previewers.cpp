/*
 * Creates the previewer that fits a shop type and swaps the model it holds. The factory makes a
 * fresh object with the matching component; ChangeItem then replaces the preview object, and Show
 * and Hide only switch that object on and off. The skin previewer adds a type check in front of
 * the shared ChangeItem.
 */
#include "market/item_previewers.h"

#include "engine/render/mesh_renderer.h"
#include "generated/autogen_bundle.h"
#include "util/assets.h"
#include "util/error.h"
#include "util/game_exception.h"

namespace game {
namespace {

// A locked item shows as a dark shape with a hint of its form.
constexpr engine::Color kShadeColour{0.08f, 0.1f, 0.16f, 1.0f};

// Used for the error text: a type without generated enum information, or a value missing from it,
// is written as its number.
std::string ShopTypeName(EnumShopType type) {
    if (const EnumInfo* info = AutogenBundle::FindEnum("EnumShopType")) {
        for (const EnumValueInfo& value : info->values) {
            if (value.value == static_cast<int32_t>(type)) return std::string(value.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void BaseItemPreviewer::ChangeItem(const std::shared_ptr<ConfBaseShopItem>& itemConf, bool needShade) {
    _itemConf = itemConf;
    // The old preview goes and the reference is cleared before the new one is created, so a null
    // item simply leaves the previewer empty.
    if (_previewObject) engine::GameObject::Destroy(_previewObject.Get());
    _previewObject = nullptr;
    if (!itemConf) return;
    engine::GameObject* preview = Assets::Create<engine::GameObject>(itemConf->previewPath);
    preview->transform().SetParent(&transform(), false);
    preview->transform().SetLocalPosition({0, 0, 0});
    if (needShade) ShadeObject(*preview);
    _previewObject = preview;
}

// The flag for skipping an animation is ignored here: the change is immediate either way, and
// without a preview nothing happens.
void BaseItemPreviewer::Show(bool) {
    if (_previewObject) _previewObject->SetActive(true);
}

void BaseItemPreviewer::Hide(bool) {
    if (_previewObject) _previewObject->SetActive(false);
}

// Calls itself for each child, so meshes at any depth are painted, also below objects that have no
// mesh. Lighting is switched off so that the stage's lights do not change the flat colour.
void BaseItemPreviewer::ShadeObject(engine::GameObject& obj) {
    if (auto* mesh = obj.GetComponent<engine::MeshRenderer>()) {
        mesh->color = kShadeColour;
        mesh->lit = false;
    }
    for (int i = 0; i < obj.transform().childCount(); ++i) ShadeObject(*obj.transform().GetChild(i)->gameObject());
}

void BaseItemPreviewer::OnDestroy() {
    if (_previewObject) engine::GameObject::Destroy(_previewObject.Get());
}

// A null item passes the check, because it is how a previewer is emptied. The type name is worked
// out only for the message, falling back to the class id when the type is not known. The check
// stands ahead of the base call, which destroys the current preview.
void SkinItemPreviewer::ChangeItem(const std::shared_ptr<ConfBaseShopItem>& itemConf, bool needShade) {
    const bool isSkin = !itemConf || std::dynamic_pointer_cast<ConfSkinShopItem>(itemConf) != nullptr;
    std::string type;
    if (itemConf) {
        const TypeInfo* info = AutogenBundle::FindType(itemConf->CLASS_ID());
        type = info ? std::string(info->name) : std::to_string(itemConf->CLASS_ID());
    }
    Error::Verify(isSkin, "SkinShopItemPreviewer: invalid type for item config {0}", type);
    BaseItemPreviewer::ChangeItem(itemConf, needShade);
}

BaseItemPreviewer* FactorySectionItemPreview::CreateItemPreview(EnumShopType type) {
    switch (type) {
        case EnumShopType::CONSUMABLE:
            return engine::GameObject::Create("ConsumablePreview")->AddComponent<ConsumableItemPreviewer>();
        case EnumShopType::SKIN:
            return engine::GameObject::Create("SkinPreview")->AddComponent<SkinItemPreviewer>();
        default:
            throw GameException("Doesn't have item preview for shop type " + ShopTypeName(type));
    }
}

}  // namespace game
