#pragma once
// One chest of the chest room: closed, or open with its prize written over it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// What templates set on a ChestView. Its copy constructor copies all of it at once.
struct ChestViewFields {
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _openVFX;
    engine::Ref<engine::Text> _message;  // shown through its parent object
    engine::Ref<engine::Sprite> _closedIcon;
    engine::Ref<engine::Sprite> _openedIcon;
};

class ChestView : public engine::Component, public ChestViewFields {
public:
    static void RegisterFields();

    ChestView() = default;
    ChestView(const ChestView& other) : engine::Component(other), ChestViewFields(other) {}

    void SetCloseView();
    void SetOpenView(const std::string& text);
    bool IsOpen() const;
};

}  // namespace game
