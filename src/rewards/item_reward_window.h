#pragma once
// The free item a full level-reward bar grants: its 3D preview, a button to take it and
// one to refuse it. The answer goes to the callback its opener installed.

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_texture.h"
#include "generated/configs.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_result.h"
#include "ui/parameterless_window.h"

namespace game {

class BaseItemPreviewer;
class ItemPreviewContainer;

struct ItemRewardWindowFields {
    engine::Ref<RewardButtonsSection> _rewardButtonsSection;
    engine::Ref<engine::RawImage> _itemPreview;  // shows what the preview stage films
};

class ItemRewardWindow : public ParameterlessWindow, public ItemRewardWindowFields {
public:
    static void RegisterFields();

    ItemRewardWindow() = default;
    ItemRewardWindow(const ItemRewardWindow& other) : ParameterlessWindow(other), ItemRewardWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }
    ~ItemRewardWindow() override;

    bool NeedShowBackground() const override { return true; }
    bool CanBeClosedByBackground() const override { return false; }

    void SetCallback(RewardWindowResult callback) { _callback = std::move(callback); }
    void SetItem(const ConfLevelRewardItem& rewardItem);
    // std::out_of_range naming "result" for a value outside EnumRewardResult.
    void OnRewardSectionResult(EnumRewardResult result);

    BaseItemPreviewer* Previewer() const { return _itemPreviewer.Get(); }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    void AfterCloseAction(Window*);

    engine::Ref<ItemPreviewContainer> _itemPreviewContainer;
    engine::Ref<BaseItemPreviewer> _itemPreviewer;
    std::unique_ptr<engine::UiTexture> _previewPicture;
    RewardWindowResult _callback;
};

}  // namespace game
