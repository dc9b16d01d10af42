#pragma once
// A window over the form selector: shown with the states to choose from, it reports the
// player's choice through OnButtonClick. Subscribe after showing it, since showing drops
// every earlier listener. No game screen opens it (the form is chosen by the drag on
// the track); the UI demo does.

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "ui/parameter_window.h"
#include "ui/slider_control.h"

namespace game {

class SliderControlWindow : public ParameterWindow<std::vector<uint32_t>> {
public:
    static void RegisterFields();

    static constexpr const char* CONTROL_PATH = "View/SliderControl";

    SliderControlWindow() = default;
    SliderControlWindow(const SliderControlWindow& other) : ParameterWindow(other) {}

    bool PlaysWindowSounds() const override { return true; }

    int ZOrder() const override { return 4; }

    engine::Event<uint32_t> OnButtonClick;

    SliderControl* Control() const { return _control.Get(); }

protected:
    void Awake() override;
    void OnShowWith(std::vector<uint32_t> states) override;
    void OnHided() override;

private:
    engine::Ref<SliderControl> _control;
    engine::Subscription _selection;
};

}  // namespace game
