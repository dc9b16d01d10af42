/*
 * Raises OnClick for each pointer click delivered to the component; the event's data is not passed
 * on to listeners.
 */
#include "ui/click_handler_mediator.h"

#include "engine/templates/component_registry.h"

namespace game {

void ClickHandlerMediator::OnPointerClick(engine::PointerEventData& /*event*/) { OnClick.Raise(); }

void ClickHandlerMediator::RegisterFields() {
    engine::ComponentRegistry::Register<ClickHandlerMediator>("ClickHandlerMediator");
}

}  // namespace game
