#include "startup/novice_driver.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "startup/track_probes.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// How far ahead of the vehicle the novice scans its lane: further than any screen shows,
// so the view is what ends it.
constexpr float kLookAhead = 24;
constexpr float kLandingScanStep = 0.5f;
// It looks for the ground a little above the road it follows along the lane (below any
// ceiling, above any slope's rise over one step), and for mounds from well above it.
constexpr float kGroundLookRise = 2.5f;
constexpr float kMoundLookRise = 10;
// A wall this close in front is worth climbing over; it is looked for just above the
// road under the vehicle.
constexpr float kWallReach = 3;
constexpr float kWallLookRise = 0.2f;
// How far below the vehicle it looks for the ground, and how close above the ground the
// vehicle is while it drives on it.
constexpr float kRoadDepth = 60;
constexpr float kOnTheRoad = 1;
constexpr engine::KeyCode kClimbKey = engine::KeyCode::W;
// Frames of a fixed step may add up to a hair under the reaction time.
constexpr double kTimeSlack = 1e-9;
// Mixed into the run's seed, so that its draws are not the shared generator's own.
constexpr uint32_t kOwnSequence = 0x9e3779b9u;

bool OnScreen(const engine::Camera& camera, const engine::Vector3& point) {
    const engine::Vector3 view = camera.WorldToViewportPoint(point);
    return view.z > camera.nearClipPlane && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

enum class Seen { OutOfView, Road, Hazard };

struct Sight {
    Seen seen = Seen::OutOfView;
    float roadTop = 0;  // for Road: the top of the ground there
};

// What the screen shows at x of the lane z, where the road seen last ran at road: the
// road going on, a mound or a pit.
Sight LookAt(const engine::Camera& camera, float x, float z, float road) {
    const auto visible = [&camera](const engine::Vector3& point, Sight sight) {
        return OnScreen(camera, point) ? sight : Sight{};
    };
    if (const auto mound = MoundBelow({x, road + kMoundLookRise, z}, kMoundLookRise + kPitDrop)) {
        return visible(*mound, {Seen::Hazard});
    }
    // Only as deep as a pit starts: any ground found is the road going on.
    if (const auto ground = GroundBelow({x, road + kGroundLookRise, z}, kGroundLookRise + kPitDrop)) {
        return visible(*ground, {Seen::Road, ground->y});
    }
    // No ground where the road would be: a pit, if that spot is in view.
    return visible({x, road, z}, {Seen::Hazard});
}

}  // namespace

NoviceDriver::NoviceDriver(uint32_t runSeed) : random_(runSeed ^ kOwnSequence) {}

void NoviceDriver::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    if (&vehicle != vehicle_) {
        Forget();
        vehicle_ = &vehicle;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!vehicle.gameActive || !camera) {
        if (hand.held()) hand.Release();
        Forget();
        return;
    }
    const engine::Vector3 position = vehicle.transform().position();
    // The road is the ground the vehicle drives on, and whatever ground below it carries
    // that road on (a slope under a jump, say); a pit below it leaves the road where it was.
    if (const auto ground = GroundBelowVehicle(position, 0, kRoadDepth); ground && OnScreen(*camera, *ground)) {
        const bool onIt = position.y - ground->y < kOnTheRoad;
        if (onIt || !roadTop_ || ground->y >= *roadTop_ - kPitDrop) roadTop_ = ground->y;
    }
    if (!roadTop_) return;

    const bool climb = WantsToClimb(*camera, position);
    if (climb != climbing_) {
        climbing_ = climb;
        misjudgement_.reset();
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    decisions_.push_back({now, climb});
    std::optional<bool> due;
    while (!decisions_.empty() && now - decisions_.front().at >= kReactionSeconds - kTimeSlack) {
        due = decisions_.front().climb;
        decisions_.pop_front();
    }
    if (!due) return;
    if (*due && !hand.heldKey()) hand.HoldKey(kClimbKey);
    if (!*due && hand.held()) hand.Release();
}

bool NoviceDriver::WantsToClimb(const engine::Camera& camera, const engine::Vector3& position) {
    const auto wall = WallAhead(position + engine::Vector3{0, kWallLookRise, 0}, kWallReach);
    if (wall && OnScreen(camera, *wall)) return true;
    const float judged = Misjudgement();
    if ((position.y - *roadTop_) * judged >= kCruiseHeight) return false;
    // From kLandingTail behind, where a pit it is still over would show, to the first pit
    // or mound ahead.
    float road = *roadTop_;
    for (float x = position.x - kLandingTail / judged; x <= position.x + kLookAhead; x += kLandingScanStep) {
        const Sight sight = LookAt(camera, x, position.z, road);
        switch (sight.seen) {
            case Seen::OutOfView:
                if (x > position.x) return false;
                break;
            case Seen::Road:
                road = sight.roadTop;
                break;
            case Seen::Hazard:
                return (x - position.x) * judged <= kTakeOffLead;
        }
    }
    return false;
}

float NoviceDriver::Misjudgement() {
    if (!misjudgement_) misjudgement_ = random_.Range(1 - kMisjudgement, 1 + kMisjudgement);
    return *misjudgement_;
}

void NoviceDriver::Forget() {
    roadTop_.reset();
    decisions_.clear();
    climbing_ = false;
    misjudgement_.reset();
}

}  // namespace game
