#pragma once
// Pointer events as UI components receive them. A component takes an event by
// implementing its handler interface; the router sends each event to the nearest object,
// from the one under the pointer up through its parents, with a live component that
// handles it. Down, up and click go to the element that was pressed, so a click needs the
// press and the release on the same element.

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // -1 for the mouse, a touch's fingerId otherwise.
    int pointerId = -1;
    Vector2 position{0, 0};       // screen pixels, origin bottom-left
    Vector2 delta{0, 0};          // moved since the previous frame
    Vector2 pressPosition{0, 0};  // where the press began
    GameObject* pointerCurrentRaycast = nullptr;  // the raycast target under the pointer
    GameObject* pointerPress = nullptr;           // the element that took the press
    GameObject* pointerDrag = nullptr;            // the element being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag starts once the pointer has moved this far (kDragThreshold), unless the
    // dragged element turned it off when the press began (a slider follows at once).
    bool useDragThreshold = true;
};

inline constexpr float kDragThreshold = 10.0f;

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& event) = 0;
protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& event) = 0;
protected:
    ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;
protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& event) = 0;
protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& event) = 0;
protected:
    ~IPointerClickHandler() = default;
};

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& event) = 0;
protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& event) = 0;
protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& event) = 0;
protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
