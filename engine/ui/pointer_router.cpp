/*
 * Keeps one state record per pointer and steps each through the frame: find the target, update
 * hovering, then press, move or release. Press chooses the elements that later take the up, click
 * and drag events, and Move and Release work from that choice, not from what is under the pointer
 * by then. Elements are held through Ref because handlers may destroy them between events.
 * Pointers that no longer appear in the input are let go and dropped at the end of Process.
 */
#include "engine/ui/pointer_router.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr int kMousePointer = -1;

// A disabled or inactive handler does not count, so the search in FindHandler passes over it and
// goes on to the parent.
template <class Handler>
bool Handles(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

// The nearest object from start up through its parents that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (Handles<Handler>(*t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Calls every live handler on target; a handler may destroy or deactivate things, so
// the components are gathered first and each is checked again before its call.
template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->components()) {
        if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.Get();
        if (component && component->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(component));
    }
}

// The object comes first and its root last, the order Hover's early exits rely on; null gives an
// empty chain.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    return chain;
}

bool InChain(const std::vector<GameObject*>& chain, const GameObject* object) {
    for (const GameObject* o : chain) {
        if (o == object) return true;
    }
    return false;
}

}  // namespace

GameObject* PointerRouter::PressedBy(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

void PointerRouter::Process(const InputState& input, UiSystem& ui) {
    // Whatever is still unmarked after the mouse and the touches have been stepped has left the
    // input and is removed below.
    for (auto& [id, pointer] : pointers_) pointer.seen = false;

    Pointer& mouse = pointers_[kMousePointer];
    mouse.seen = true;
    mouse.data.pointerId = kMousePointer;
    Step(mouse, input.mousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), true, ui);

    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        Pointer& pointer = pointers_[touch.fingerId];
        pointer.seen = true;
        pointer.data.pointerId = touch.fingerId;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        Step(pointer, touch.position, touch.phase == TouchPhase::Began, ended, !ended, ui);
    }

    // A finger that left without an end phase (the touch list was cleared) lets go here.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            if (it->second.down) Release(it->second, nullptr);
            Hover(it->second, nullptr);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void PointerRouter::Step(Pointer& pointer, Vector2 position, bool pressed, bool released, bool hovers,
                         UiSystem& ui) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    // A cast finds the target again when the pointer moved, pressed or let go, or when
    // what it was over went away or was hidden.
    GameObject* hit = pointer.aimed.Get();
    // aimedAtSomething tells a target that was destroyed, whose Ref is now null, from a cast that
    // hit nothing; only the first needs a new cast.
    const bool targetGone = pointer.aimedAtSomething && (!hit || !hit->activeInHierarchy());
    if (!pointer.hasAimed || data.delta != Vector2(0, 0) || pressed || released || targetGone) {
        Graphic* hitGraphic = ui.Raycast(position);
        hit = hitGraphic ? hitGraphic->gameObject() : nullptr;
        pointer.aimed = hit;
        pointer.hasAimed = true;
        pointer.aimedAtSomething = hit != nullptr;
    }
    data.pointerCurrentRaycast = hit;

    if (pressed && pointer.down) Release(pointer, hit);  // a missed release: finish the old press first
    // Hovering is settled before the press, so an element hears enter before down. A touch that
    // ends no longer hovers, so its exit comes before its up and click.
    Hover(pointer, hovers || pressed ? hit : nullptr);
    if (pressed) {
        Press(pointer, hit);
    } else if (pointer.down && !released) {
        Move(pointer);
    }
    if (released && pointer.down) {
        // The last stretch of movement is delivered before the release, and may itself start the
        // drag.
        if (data.delta != Vector2(0, 0)) Move(pointer);
        Release(pointer, hit);
    }
    if (released && !hovers) Hover(pointer, nullptr);
}

void PointerRouter::Hover(Pointer& pointer, GameObject* hit) {
    GameObject* previous = pointer.hovered.Get();
    if (previous == hit) return;
    const std::vector<GameObject*> oldChain = Chain(previous);
    const std::vector<GameObject*> newChain = Chain(hit);
    pointer.hovered = hit;
    for (GameObject* object : oldChain) {
        // Ancestors shared by both chains stay hovered, and everything above the first shared one
        // is shared too. Going from one button to another in the same panel sends exit to the
        // first and enter to the second, and the panel hears nothing.
        if (InChain(newChain, object)) break;
        Send<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    }
    for (GameObject* object : newChain) {
        if (InChain(oldChain, object)) break;
        Send<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    }
}

void PointerRouter::Press(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    pointer.down = true;
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    // A new finger's delta was measured from position 0, 0, so it is cleared here to keep the
    // press from counting as movement.
    data.delta = {0, 0};

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press) {
        data.pointerPress = press;
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // An element that handles only clicks still becomes the pressed one, though it gets no
        // down event.
        press = FindHandler<IPointerClickHandler>(hit);
    }
    pointer.press = press;
    data.pointerPress = press;

    // The drag target is searched for separately, so it can be a parent of the pressed element.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    pointer.drag = drag;
    data.pointerDrag = drag;
    Send<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void PointerRouter::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = pointer.drag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        // The squared distance from the press point is compared with 100: a move of 6, 7 gives 85
        // and waits, 6, 8 gives 100 and starts the drag. With the threshold off, the drag begins
        // at the next Move even if the pointer kept still.
        if (data.useDragThreshold && glm::dot(moved, moved) < kDragThreshold * kDragThreshold) return;
        data.dragging = true;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Dragging something other than what was pressed (a list under a button) lets the
    // pressed element go without a click.
    if (GameObject* press = pointer.press.Get(); press && press != drag) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        pointer.press = nullptr;
        data.pointerPress = nullptr;
    }
    if (data.delta != Vector2(0, 0)) {
        // The target is read from its Ref again because the begin or up handlers may have
        // destroyed it.
        Send<IDragHandler>(pointer.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void PointerRouter::Release(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    GameObject* press = pointer.press.Get();
    data.pointerPress = press;
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The search climbs from the release point, so letting go over a button's label still clicks
    // the button. A null hit, used for a vanished finger, gives up and end of drag but no click.
    if (press && data.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = pointer.drag.Get(); drag && data.dragging) {
        Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // State is cleared only after the events, so PressedBy still names the element while its up
    // and click handlers run.
    pointer.down = false;
    pointer.press = nullptr;
    pointer.drag = nullptr;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

}  // namespace engine
