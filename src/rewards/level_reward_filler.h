#pragma once
// The level-reward bar: the item's hidden picture, its revealed picture filled from the
// left up to the progress, and the progress in whole percent ("{0:F0}%"). FillTo counts
// both up over _fillingTime and then raises OnCompletedFilling.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "generated/configs.h"

namespace game {

struct LevelRewardFillerFields {
    float _fillingTime = 2;
};

class LevelRewardFiller : public engine::Component, public LevelRewardFillerFields {
public:
    static void RegisterFields();

    LevelRewardFiller() = default;
    LevelRewardFiller(const LevelRewardFiller& other) : engine::Component(other), LevelRewardFillerFields(other) {}

    void SetItem(const ConfLevelRewardItem& item, float startProgress);
    void FillTo(float progress);
    void SetProgressText(float progress);

    engine::Image* FillingImage() const { return _fillingImage.Get(); }
    engine::Text* ProgressText() const { return _progressText.Get(); }

    engine::Event<> OnCompletedFilling;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _fillingImage;
    engine::Ref<engine::Text> _progressText;
    float _startProgress = 0;
    engine::Tween _fill;
};

}  // namespace game
