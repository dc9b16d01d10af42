#pragma once
// A window shown with one to three arguments. Show(a...) shows the window and then
// always hands the arguments to OnShowWith(a...), also when the window is already
// visible: a visible window receives new arguments without opening again. Without an
// animator OnShowWith runs after OnShowed, the OnShow event and the stack update; with
// one it runs at once, before the open animation completes.

#include "ui/window.h"

namespace game {

template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
class ParameterWindow : public Window {
public:
    void Show(A... args) {
        Window::Show();
        OnShowWith(args...);
    }

protected:
    virtual void OnShowWith(A... args) = 0;
};

}  // namespace game
