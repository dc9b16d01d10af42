#pragma once
// The bonus stage's money label: it shows the bonus money total (SaveLoadOperations) and,
// whenever the total changes, shows the new one and plays "moneyAnim" on its animator.

#include "engine/core/component.h"

namespace game {

class CoinCheck : public engine::Component {
public:
    static void RegisterFields();

    int Shown() const { return money_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    int money_ = 0;
};

}  // namespace game
