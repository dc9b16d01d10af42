#pragma once
// Turns the frame's pointers (the mouse's primary button and every touch, scripted input
// included, as engine::Input reports them) into UI events: enter and exit as the pointer
// moves over elements, down, up and click, and drags. Run once per frame.

#include <map>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class GameObject;
class InputState;
class UiSystem;

class PointerRouter {
public:
    void Process(const InputState& input, UiSystem& ui);

    // The element a pointer has pressed, or null.
    GameObject* PressedBy(int pointerId) const;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> hovered;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        // What the last raycast hit; a pointer that keeps still over an unchanged target
        // is not cast again.
        Ref<GameObject> aimed;
        bool hasAimed = false;
        bool aimedAtSomething = false;
        bool down = false;
        bool seen = false;
    };

    void Step(Pointer& pointer, Vector2 position, bool pressed, bool released, bool hovers, UiSystem& ui);
    void Press(Pointer& pointer, GameObject* hit);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, GameObject* hit);
    void Hover(Pointer& pointer, GameObject* hit);

    std::map<int, Pointer> pointers_;
};

}  // namespace engine
