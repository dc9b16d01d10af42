#pragma once
// The strip along the top of a race: how far the player and the opponent are between
// the start and the finish, and the level's number.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/parameterless_window.h"

namespace game {

class OpponentLevel;

class LevelProgressWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

    engine::Ref<engine::Image> _fillingImage;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _iconsContainer;
    engine::Ref<engine::GameObject> _playerIcon;
    engine::Ref<engine::GameObject> _opponentIcon;

    const engine::Vector3& startIconPosition() const { return _startIconPosition; }
    const engine::Vector3& endIconPosition() const { return _endIconPosition; }

protected:
    void OnInit() override;
    void OnShowed() override;
    void Update() override;

private:
    engine::Vector3 Along(float progress) const;

    engine::Vector3 _startIconPosition{0, 0, 0};
    engine::Vector3 _endIconPosition{0, 0, 0};
    engine::Ref<OpponentLevel> _level;
};

}  // namespace game
