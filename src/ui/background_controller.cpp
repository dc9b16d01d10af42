/*
 * Runs the fades as a per-frame routine on the dimming image. Show and Hide both go through
 * StartFade, which ignores a repeated request and stops an opposite fade before starting its own.
 * The two progress flags and _currentProgress are shared between StartFade and the Fade routine.
 */
#include "ui/background_controller.h"

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace game {

void BackgroundController::Init() {
    SetAlpha(*_backgroundImage, 0);
    _backgroundImage->SetEnabled(false);
}

void BackgroundController::SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

void BackgroundController::Show() { StartFade(true); }

void BackgroundController::Hide() { StartFade(false); }

void BackgroundController::StartFade(bool fadeIn) {
    if (fadeIn ? _showInProgress : _hideInProgress) return;
    bool& otherInProgress = fadeIn ? _hideInProgress : _showInProgress;
    float startProgress = 0;
    if (otherInProgress) {
        StopRoutine(fadeIn ? _hideHandle : _showHandle);
        // The stopped routine never reaches its own closing lines, so its flag is cleared here;
        // left set, it would block the next fade in that direction.
        otherInProgress = false;
        // A fade-out turned round at 0.25 resumes as a fade-in at 0.75: with linear curves and a
        // maximum of 0.787, both give alpha 0.197.
        startProgress = 1 - _currentProgress;
    }
    (fadeIn ? _showHandle : _hideHandle) = StartRoutine(Fade(fadeIn, startProgress));
}

engine::Routine BackgroundController::Fade(bool fadeIn, float startProgress) {
    engine::Image& image = *_backgroundImage;
    const engine::AnimationCurve& curve = fadeIn ? _showCurve : _hideCurve;
    const float toggleTime = fadeIn ? _showTime : _hideTime;
    const float startValue = fadeIn ? 0 : _maxBackgroundAlpha;
    const float endValue = fadeIn ? _maxBackgroundAlpha : 0;
    if (fadeIn) {
        _showInProgress = true;
        image.SetEnabled(true);
    } else {
        _hideInProgress = true;
    }

    _currentProgress = startProgress;
    float t = startProgress * toggleTime;
    // With a toggle time of 0 the body is skipped, so nothing divides by zero and the end value is
    // set at once.
    while (t < toggleTime) {
        _currentProgress = t / toggleTime;
        // Not clamped: a curve may overshoot.
        SetAlpha(image, startValue + (endValue - startValue) * curve.Evaluate(t / toggleTime));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends without drawing progress 1, so the exact end alpha is set here, whatever the
    // curve gives there.
    SetAlpha(image, endValue);

    if (fadeIn) {
        _showInProgress = false;
    } else {
        image.SetEnabled(false);
        _hideInProgress = false;
    }
}

void BackgroundController::RegisterFields() {
    engine::ComponentRegistry::Register<BackgroundController>("BackgroundController")
        .Field("_backgroundImage", &BackgroundController::_backgroundImage)
        .Field("_maxBackgroundAlpha", &BackgroundController::_maxBackgroundAlpha)
        .Field("_showCurve", &BackgroundController::_showCurve)
        .Field("_hideCurve", &BackgroundController::_hideCurve)
        .Field("_showTime", &BackgroundController::_showTime)
        .Field("_hideTime", &BackgroundController::_hideTime);
}

}  // namespace game
