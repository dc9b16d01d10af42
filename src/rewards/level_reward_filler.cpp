/*
 * Draws the progress of the item being earned and animates its growth. SetItem sets the pictures
 * and the starting point, FillTo runs a tween from there, and the completion event tells the owner
 * that the bar has settled. Progress is in percent, while the image takes a fraction.
 */
#include "rewards/level_reward_filler.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "util/assets.h"
#include "util/game_object_extensions.h"
#include "util/format.h"

namespace game {
void LevelRewardFiller::Awake() {
    _backgroundImage = FindComponent<engine::Image>(transform(), "BackgroundImg");
    _fillingImage = FindComponent<engine::Image>(transform(), "FilledImg");
    _progressText = FindComponent<engine::Text>(transform(), "ProgressText");
}

void LevelRewardFiller::SetItem(const ConfLevelRewardItem& item, float startProgress) {
    _startProgress = startProgress;
    if (_backgroundImage) _backgroundImage->SetSprite(Assets::Load<engine::Sprite>(item.hidedPreviewIcon));
    if (_fillingImage) {
        _fillingImage->SetSprite(Assets::Load<engine::Sprite>(item.openPreviewIcon));
        // A progress of 35 gives a fill amount of 0.35.
        _fillingImage->SetFillAmount(startProgress / 100);
    }
    SetProgressText(startProgress);
}

void LevelRewardFiller::FillTo(float progress) {
    // A running tween is stopped first, so that two of them never write to the same image and
    // text.
    if (_fill.IsActive()) _fill.Kill();
    const float from = _startProgress;
    _fill = engine::Tweens::Float(from, progress, _fillingTime,
                                  [this](float value) {
                                      if (_fillingImage) _fillingImage->SetFillAmount(value / 100);
                                      SetProgressText(value);
                                  })
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this, progress] {
                    // Stored before the event is raised, so a handler that calls SetItem or FillTo
                    // works from the new start and its value is not overwritten afterwards.
                    _startProgress = progress;
                    OnCompletedFilling.Raise();
                });
}

void LevelRewardFiller::SetProgressText(float progress) {
    if (_progressText) _progressText->SetText(Format("{0:F0}%", progress));
}

void LevelRewardFiller::OnDestroy() {
    // The tween's callbacks hold this object's pointer and must not run once it is gone.
    if (_fill.IsActive()) _fill.Kill();
}

void LevelRewardFiller::RegisterFields() {
    engine::ComponentRegistry::Register<LevelRewardFiller>("LevelRewardFiller")
        .Field("_fillingTime", &LevelRewardFiller::_fillingTime);
}

}  // namespace game
