#pragma once
// The two windows of `triform --ui-demo`: UiDemoWindow shows every widget of the UI
// toolkit, UiDemoPopupWindow opens above it over the dimmer and closes when the dimmer
// is clicked. Their templates are UI/Windows/UiDemoWindow and UI/Windows/UiDemoPopupWindow.

#include "ui/parameterless_window.h"

namespace game {

class UiDemoWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

protected:
    // The drop-down's options are data of the running game, never of its template.
    void OnInit() override;
};

class UiDemoPopupWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

    bool NeedShowBackground() const override { return true; }
    bool CanBeClosedByBackground() const override { return true; }
};

}  // namespace game
