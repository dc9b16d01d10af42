#pragma once
// The bot of the bonus stage (--bonus-stage with --autoplay): it presses Start on each
// layout, plays it through scripted input only (the pointer, as a finger would), prints
// one line per layout ("bonus <index> <layout> <WIN|FAIL> <seconds>s <caught>/<cows>
// cows <money> money") and presses Next, until it has played `layouts` of them; then it
// asks the game to quit, leaving the last end card on screen.
//
// Driving, it keeps the vehicle's lane clear: it looks ahead at the car's, the plane's and
// the drill's height for anything that hurts (shots, the early boss's obstacles) and drags
// up or down into a clear one. In a bonus run it slides under the cow that lands first
// among those it can still reach. Without `drives` it only presses the buttons.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "startup/autoplay_hand.h"

namespace engine {
class Button;
}

namespace game {

class BonusLayout;
class Control;

class BonusAutoplayBot : public engine::Component {
public:
    std::optional<int> layouts;  // none: every layout of the list once
    bool drives = true;
    std::function<void(const std::string&)> report;

    int playedLayouts() const { return played_; }
    // The last layout's catch: cows caught and cows in all.
    int lastCaught() const { return lastCaught_; }
    int lastCows() const { return lastCows_; }

protected:
    void Update() override;

private:
    void Meet(BonusLayout& layout);
    void Report(const BonusLayout& layout);
    void Drive(const BonusLayout& layout);
    void Dodge(const Control& vehicle);
    void CatchCows(const Control& vehicle);
    void Press(engine::Button& button);

    AutoplayHand hand_;
    engine::Ref<BonusLayout> layout_;
    bool reported_ = false;
    bool quitting_ = false;
    int played_ = 0;
    int lastCaught_ = 0;
    int lastCows_ = 0;
    int moneyAtStart_ = 0;
    double startedAt_ = 0;
    float pressY_ = 0;
};

}  // namespace game
