#pragma once
// How the novice bot drives: as a beginner plays, from what the screen shows. Four
// things make it a beginner, and they are fixed:
//   - it sees only points of the track inside the main camera's view (a pit, a mound or a
//     wall off the screen does not exist for it);
//   - it acts kReactionSeconds (real time) after it made up its mind;
//   - it holds W (through the keyboard's input, never a drag) for as long as it means to
//     climb, and lets go;
//   - it misjudges every distance and height it judges by a factor drawn within
//     kMisjudgement of 1, a new one each time it changes its mind. It draws from a
//     generator of its own seeded from the run's seed, so a seed gives one outcome and
//     the game's shared generator moves as it does under a person's hands (a replay of a
//     novice run, which has no driver, then draws it the same way).
// Its habits: it means to take off when a pit or a mound is kTakeOffLead ahead, to let go
// once it is kLandingTail past its far side or kCruiseHeight above the road, and to climb
// whenever a wall stands in front.

#include <deque>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "startup/bot_driver.h"

namespace engine {
class Camera;
}

namespace game {

class NoviceDriver : public BotDriver {
public:
    static constexpr double kReactionSeconds = 0.3;
    static constexpr float kMisjudgement = 0.1f;
    static constexpr float kTakeOffLead = 6;
    static constexpr float kLandingTail = 1;
    static constexpr float kCruiseHeight = 4;

    // runSeed: the seed of the run it plays.
    explicit NoviceDriver(uint32_t runSeed);

    void Drive(const PlayerControl& vehicle, AutoplayHand& hand) override;

private:
    struct Decision {
        double at;  // real time it was made
        bool climb;
    };

    // What the novice makes of the screen now: whether it wants to climb.
    bool WantsToClimb(const engine::Camera& camera, const engine::Vector3& position);
    // The factor of the judgement it is making, drawn when first needed.
    float Misjudgement();
    // Starts a race afresh: nothing seen, nothing decided.
    void Forget();

    const PlayerControl* vehicle_ = nullptr;
    // The top of the road where the vehicle last drove without W held.
    std::optional<float> roadTop_;
    std::deque<Decision> decisions_;
    bool climbing_ = false;  // its latest mind, acted on kReactionSeconds later
    std::optional<float> misjudgement_;
    engine::RandomGenerator random_;
};

}  // namespace game
