/*
 * Connects the window's buttons: one closes it, the other two send an address from Settings
 * through OpenURL. When the browser cannot be opened the window stays up and shows a line built
 * with that address.
 */
#include "screens/gdpr_window.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/templates/component_registry.h"
#include "ui/localized_text.h"
#include "util/settings.h"

namespace game {

void GDPRWindow::OnInit() {
    if (_closeButton) _closeButton->onClick.Subscribe(this, &GDPRWindow::CloseWindow);
    if (_privacyButton) _privacyButton->onClick.Subscribe(this, &GDPRWindow::OpenPrivacy);
    if (_termsButton) _termsButton->onClick.Subscribe(this, &GDPRWindow::OpenTerms);
}

void GDPRWindow::OnShowed() {
    // Clears a failure line left from an earlier showing.
    if (_message) _message->gameObject()->SetActive(false);
}

void GDPRWindow::OpenPrivacy() { OpenURL(Settings::PRIVACY_URL); }

void GDPRWindow::OpenTerms() { OpenURL(Settings::TERMS_OF_SERVICE_URL); }

bool GDPRWindow::OpenURL(const std::string& url) {
    if (engine::Application::OpenURL(url)) return true;
    if (_message) {
        // Switched on before the text is set, as in BuffPresenter, so that the term's own text
        // does not replace the message.
        _message->gameObject()->SetActive(true);
        _message->SetText(TranslateWith("LinkNotOpened", url));
    }
    return false;
}

void GDPRWindow::RegisterFields() {
    RegisterWindow<GDPRWindow>("GDPRWindow")
        .Field("_closeButton", &GDPRWindow::_closeButton)
        .Field("_privacyButton", &GDPRWindow::_privacyButton)
        .Field("_termsButton", &GDPRWindow::_termsButton)
        .Field("_message", &GDPRWindow::_message);
}

}  // namespace game
