#pragma once
// Relays a click on its object (anything with a raycast-target graphic) to OnClick, so a
// plain image such as the windows' dimmer can be clicked without being a button.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

namespace game {

class ClickHandlerMediator : public engine::Component, public engine::IPointerClickHandler {
public:
    static void RegisterFields();

    ClickHandlerMediator() = default;
    // A copy starts with no listeners: they belong to the original's owner.
    ClickHandlerMediator(const ClickHandlerMediator& other) : engine::Component(other) {}

    engine::Event<> OnClick;

    void OnPointerClick(engine::PointerEventData& event) override;
};

}  // namespace game
