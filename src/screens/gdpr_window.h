#pragma once
// The legal information: links to the publisher's privacy policy and terms of service,
// opened in the browser. The addresses are settings (PRIVACY_URL, TERMS_OF_SERVICE_URL).

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/parameterless_window.h"

namespace game {

struct GDPRWindowFields {
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _termsButton;
    engine::Ref<engine::Text> _message;  // says when no browser could be opened
};

class GDPRWindow : public ParameterlessWindow, public GDPRWindowFields {
public:
    static void RegisterFields();

    GDPRWindow() = default;
    GDPRWindow(const GDPRWindow& other) : ParameterlessWindow(other), GDPRWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    int ZOrder() const override { return -10; }

    // Opens an http(s) address through the platform's safe launcher; false (and a line in
    // the window) when it could not.
    bool OpenURL(const std::string& url);

protected:
    void OnInit() override;
    void OnShowed() override;

private:
    void OpenPrivacy();
    void OpenTerms();
    void CloseWindow() { Close(); }
};

}  // namespace game
