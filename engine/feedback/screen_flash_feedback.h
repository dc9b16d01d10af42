#pragma once
// Flashes the screen: a colour whose alpha jumps to its peak when played and fades to 0
// over the effect. It only holds the colour; the UI draws it over the view.

#include "engine/feedback/feedback.h"

namespace engine {

class ScreenFlashFeedback : public Feedback {
public:
    static void RegisterFields();

    Color color{1, 1, 1, 1};  // its alpha is the peak at intensity 1

    // The colour with its alpha at this moment; alpha 0 when not playing.
    Color CurrentColor() const;
    // The most opaque flash showing now, for the UI to draw; alpha 0 when none shows.
    static Color ScreenColor();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
