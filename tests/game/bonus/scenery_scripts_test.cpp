// The bonus stage's scenery scripts: the jitter of a rattling part and the ground slice
// that only notes what digs into it.

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "bonus/ground_slice.h"
#include "bonus/shaking.h"
#include "bonus_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace bonustest {
namespace {

using engine::GameObject;

// The roof's offset from its resting place is measured every frame. Its length has to stay within
// the range, which would fail if each jitter were added to the one before.
TEST_F(BonusTest, AShakingPartJittersAboutWhereItStoodWithinItsRange) {
    // A fixed seed gives the same offsets on every run.
    engine::Random::InitState(7);
    const struct {
        float min;
        float max;
    } ranges[] = {{1, 2}, {0.05f, 0.05f}, {0, 0.1f}, {2, 1}};
    for (const auto& range : ranges) {
        GameObject& holder = *GameObject::Create("Barn");
        holder.transform().SetPosition({10, 0, 5});
        // The holder is moved and turned so that jitter applied in world space instead of the
        // parent's would show up.
        holder.transform().SetEulerAngles({0, 90, 0});
        GameObject& roof = *GameObject::Create("Roof");
        roof.transform().SetParent(&holder.transform(), false);
        const engine::Vector3 origin{1, 2, 3};
        // The resting place is set before the component is added, so this is the position it has
        // to jitter about and return to.
        roof.transform().SetLocalPosition(origin);
        auto* shaking = roof.AddComponent<game::Shaking>();
        shaking->min = range.min;
        shaking->max = range.max;
        // The ends are sorted here because the last range is reversed, and widened by 1e-4 for
        // rounding.
        const float low = std::min(range.min, range.max) - 1e-4f;
        const float high = std::max(range.min, range.max) + 1e-4f;

        std::vector<engine::Vector3> seen;
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            const engine::Vector3 offset = roof.transform().localPosition() - origin;
            EXPECT_GE(glm::length(offset), low) << range.min << " to " << range.max << ", frame " << frame;
            EXPECT_LE(glm::length(offset), high) << range.min << " to " << range.max << ", frame " << frame;
            seen.push_back(offset);
        }
        EXPECT_NE(seen.front(), seen.back()) << "it jitters, not stands off to one side";

        shaking->SetEnabled(false);
        // This is checked before any further step: disabling the component itself has to put the
        // part back, not the next frame.
        EXPECT_EQ(roof.transform().localPosition(), origin) << "stopped, it stands where it began";
        Step(2);
        EXPECT_EQ(roof.transform().localPosition(), origin);
        GameObject::Destroy(&holder);
        Step();
    }
}

TEST_F(BonusTest, AShakingPartKeepsItsDefaultRangeOfOneToTwo) {
    game::Shaking shaking;
    EXPECT_EQ(shaking.min, 1);
    EXPECT_EQ(shaking.max, 2);
}

// Collects the log lines that mention the ground slice, since a log line is the only effect the
// script has.
class GroundSliceTest : public BonusTest {
public:
    std::vector<std::string> lines;
    // The handle from AddListener, needed to take the listener off again.
    int listener = 0;

    void SetUp() override {
        BonusTest::SetUp();
        // The listener captures this fixture and appends to its lines, so it must not stay
        // registered longer than the fixture lives.
        listener = engine::Logger::AddListener(engine::LogLevel::Debug, [this](engine::LogLevel, std::string_view line) {
            if (line.find("groundSlice") != std::string_view::npos) lines.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener goes first, so that nothing logged during the base teardown reaches it.
        engine::Logger::RemoveListener(listener);
        BonusTest::TearDown();
    }
};

// The slice spans x -5 to 5. The drill starts outside at -8 and moves 10 units a second, 0.2 a
// step, at the slice's own height.
TEST_F(GroundSliceTest, AGroundSliceNotesWhatEntersItOnceAndLeavesItAlone) {
    GameObject& slice = *GameObject::Create("GroundSlice");
    slice.transform().SetPosition({0, -1, 0});
    auto* volume = slice.AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({10, 1, 4});
    slice.AddComponent<game::groundSlice>();

    GameObject& drill = *GameObject::Create("Drill");
    drill.transform().SetPosition({-8, -1, 0});
    auto* body = drill.AddComponent<engine::Rigidbody>();
    // Gravity would pull the drill out of the slice's height, and the check on y below relies on
    // it staying at -1.
    body->SetUseGravity(false);
    drill.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    body->SetVelocity({10, 0, 0});

    Step(3);
    EXPECT_TRUE(lines.empty()) << "nothing has reached it yet";
    Step(70);  // in, through and out the far side
    ASSERT_EQ(lines.size(), 1u) << "once as it enters, not every frame it stays";
    EXPECT_EQ(lines[0], "groundSlice: Drill");
    // 73 steps of 0.2 make 14.6 units, and -8 + 14.6 = 6.6. A slice that slowed the drill would
    // leave it short of that.
    EXPECT_NEAR(drill.transform().position().x, 6.6f, 0.3f) << "it drives on through, unhindered";
    EXPECT_NEAR(drill.transform().position().y, -1, 1e-4f);
    EXPECT_TRUE(slice.activeSelf());
    EXPECT_NE(slice.GetComponent<engine::BoxCollider>(), nullptr);
}

// The barn raid puts both to use and the shots' blast too: the gun wrecks the junk on the
// road (a shot blasts whatever is named "Car", "Plane" or "Capsule") and the barn's roof
// rattles.
TEST_F(BonusTest, TheBarnRaidsGunWrecksTheJunkOnTheRoadAndItsRoofRattles) {
    GameObject& layout = Spawn("Bonus/Layouts/BarnRaid", {0, 0, 0});
    // The references are taken before time runs, because a wreck that has been blown away can no
    // longer be found by name.
    std::vector<engine::Ref<GameObject>> junk;
    for (const char* name : {"Car", "Plane", "Capsule"}) {
        engine::Transform* found = layout.transform().Find(name);
        ASSERT_NE(found, nullptr) << name;
        junk.emplace_back(found->gameObject());
    }
    engine::Transform* roof = layout.transform().Find("Barn/Roof");
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(roof->gameObject()->GetComponent<game::Shaking>(), nullptr);
    ASSERT_NE(layout.transform().Find("GroundSlice"), nullptr);
    // The layout's own resting position, read before the first step can shift the roof.
    const engine::Vector3 roofAt = roof->localPosition();

    Step(100);  // two seconds of driving: the last wreck lies 21.5 ahead
    for (const auto& wreck : junk) EXPECT_FALSE(wreck) << "a shot blew it away before the vehicle got there";
    EXPECT_NE(roof->localPosition(), roofAt);
    // The component's default range of 1 to 2 would break this bound, so the layout has to carry a
    // much smaller range of its own.
    EXPECT_LT(glm::length(roof->localPosition() - roofAt), 0.07f) << "a rattle, not a jump";
}

}  // namespace
}  // namespace bonustest
