/*
 * Switches a chest between its closed and open look by setting the sprite, the message and the
 * effect together. The icon's sprite doubles as the stored state: SetOpenView puts the opened
 * sprite there and IsOpen compares against it.
 */
#include "rewards/chest_view.h"

#include "engine/templates/component_registry.h"

namespace game {

namespace {

// Toggles the parent, so whatever else sits under it goes with the text; a text without a parent
// is toggled itself.
void ShowMessage(engine::Text* message, bool shown) {
    if (!message) return;
    engine::Transform* parent = message->transform().parent();
    (parent ? parent->gameObject() : message->gameObject())->SetActive(shown);
}

}  // namespace

void ChestView::SetCloseView() {
    if (_icon) _icon->SetSprite(_closedIcon.Get());
    ShowMessage(_message.Get(), false);
    if (_openVFX) _openVFX->SetActive(false);
}

void ChestView::SetOpenView(const std::string& text) {
    if (_icon) _icon->SetSprite(_openedIcon.Get());
    if (_message) _message->SetText(text);
    ShowMessage(_message.Get(), true);
    if (_openVFX) _openVFX->SetActive(true);
}

// The closed and opened sprites must differ, or a closed chest would read as open.
bool ChestView::IsOpen() const { return _icon && _icon->sprite() == _openedIcon.Get(); }

void ChestView::RegisterFields() {
    engine::ComponentRegistry::Register<ChestView>("ChestView")
        .Field("_icon", &ChestView::_icon)
        .Field("_openVFX", &ChestView::_openVFX)
        .Field("_message", &ChestView::_message)
        .Field("_closedIcon", &ChestView::_closedIcon)
        .Field("_openedIcon", &ChestView::_openedIcon);
}

}  // namespace game
