/*
 * Forwards each pointer click to the OnClick listeners, dropping the event's data.
 */
#include "ui/click_handler_mediator.h"

namespace game {

void ClickHandlerMediator::OnPointerClick(engine::PointerEventData& /*event*/) { OnClick.Raise(); }

}  // namespace game
