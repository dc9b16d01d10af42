#pragma once
// The root of a bonus-stage layout: it knows how the layout went. It is won once its end
// card `_win` shows (the cow shower over, or the end marker reached) and lost once the
// vehicle's hit points are gone, which shows `_lose` and stops the vehicle.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace game {

class SpawnFlyCows;

struct BonusLayoutFields {
    std::string title;
    engine::Ref<engine::GameObject> _win;
    engine::Ref<engine::GameObject> _lose;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::Text> _cowsLabel;  // "Cows caught: 3 / 10" while there are cows
};

class BonusLayout : public engine::Component, public BonusLayoutFields {
public:
    static void RegisterFields();

    enum class Outcome { PLAYING, WIN, FAIL };

    BonusLayout() = default;
    BonusLayout(const BonusLayout& other) : Component(other), BonusLayoutFields(other) {}

    Outcome outcome() const;
    // The layout's cow shower, or null when it has none.
    SpawnFlyCows* Cows() const;

protected:
    void Update() override;
};

}  // namespace game
