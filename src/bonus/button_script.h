#pragma once
// The bonus stage's buttons: Start lets the paused layout run (time scale 1) and hides
// the start card; Restart opens the same layout again; Next opens the next layout of the
// list (0, 1, 2 and round again) and counts the one finished ("Numberlevel"). Back, shown
// only when the stage was opened from the game, returns to it.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace game {

class ButtonScript : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::Button> backButton;

    void StartGame();
    void Restart();
    void NextLevel();
    void Back();

protected:
    void Start() override;
};

}  // namespace game
