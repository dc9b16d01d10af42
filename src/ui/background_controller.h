#pragma once
// Fades the windows' shared dimming image in and out along authored curves. A fade that
// is reversed half-way continues from the alpha it had reached (for symmetric curves and
// times) instead of jumping. The image is enabled at the start of every fade-in and
// disabled only when a fade-out completes.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/image.h"

namespace game {

// What templates set on a BackgroundController. Its copy constructor copies all of it at
// once and none of the running state.
struct BackgroundControllerFields {
protected:
    engine::Ref<engine::Image> _backgroundImage;
    float _maxBackgroundAlpha = 0.787f;
    engine::AnimationCurve _showCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _hideCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _showTime = 0.2f;
    float _hideTime = 0.2f;
};

class BackgroundController : public engine::Component, public BackgroundControllerFields {
public:
    static void RegisterFields();

    BackgroundController() = default;
    // A copy keeps the authored settings; no fade runs in it.
    BackgroundController(const BackgroundController& other)
        : engine::Component(other), BackgroundControllerFields(other) {}

    // Alpha 0 and the image disabled.
    void Init();
    // Starts the fade-in, or turns a running fade-out round; nothing while fading in.
    void Show();
    // Starts the fade-out, or turns a running fade-in round; nothing while fading out.
    void Hide();
    // Keeps the image's colour and replaces its alpha.
    static void SetAlpha(engine::Image& image, float alpha);

    bool ShowInProgress() const { return _showInProgress; }
    bool HideInProgress() const { return _hideInProgress; }
    // Normalised progress (0..1) of the running fade.
    float CurrentProgress() const { return _currentProgress; }

private:
    // Starts one fade, turning the other round when it runs.
    void StartFade(bool fadeIn);
    engine::Routine Fade(bool fadeIn, float startProgress);

    engine::RoutineHandle _showHandle;
    engine::RoutineHandle _hideHandle;
    bool _showInProgress = false;
    bool _hideInProgress = false;
    float _currentProgress = 0;
};

}  // namespace game
