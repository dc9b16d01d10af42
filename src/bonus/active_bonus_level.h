#pragma once
// Starts the bonus run once its enemy (a target with hit points on layer 11) has none
// left: the vehicle (`control`) is handed to the bonus run with Control::set2.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Control;
class EnemyInfo;

class ActiveBonusLevel : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<EnemyInfo> enemy;
    engine::Ref<Control> control;
    bool done = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
