#pragma once
// A button: a click (press and release on it) raises onClick while it is interactable.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void RegisterFields();

    Event<> onClick;

    Button() = default;
    // A copy keeps the authored state; handlers stay with the original.
    Button(const Button& other) : Selectable(other) {}

    void OnPointerClick(PointerEventData& event) override;
    // A press from a device that does not point (a gamepad's A, the Enter key): the same
    // onClick a click raises, only while interactable. Returns whether it was raised.
    bool Press();
};

}  // namespace engine
