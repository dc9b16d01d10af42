#pragma once
// The "no thanks" way out of a reward screen: a button (child "Button") with its label
// ("Button/Text") that the section hides until its delay has passed.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class SkipButton : public engine::Component {
public:
    static void RegisterFields();

    void SetHandler(std::function<void()> callback) { _callback = std::move(callback); }
    void ShowView() { SetViewActive(true); }
    void HideView() { SetViewActive(false); }

    engine::Button* button() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    void SetViewActive(bool active);
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    std::function<void()> _callback;
};

}  // namespace game
