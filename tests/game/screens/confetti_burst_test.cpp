// The green light's confetti: a few bright pieces thrown out all round that tumble, fall
// and shrink away within their lifetime, the same at every throw.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "screens/confetti_burst.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

class ConfettiBurstTest : public ScreensTest {
protected:
    ConfettiBurstTest() {
        burst = game::Assets::Create<game::ConfettiBurst>("UI/Effects/StartConfetti");
        pieces = burst->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    }

    // Local positions in the order of pieces, so the same index in two samples is the same piece.
    // It reads whatever pieces holds at the time of the call.
    std::vector<engine::Vector3> Positions() const {
        std::vector<engine::Vector3> at;
        for (const engine::MeshRenderer* piece : pieces) at.push_back(piece->transform().localPosition());
        return at;
    }
    std::vector<engine::Quaternion> Turns() const {
        std::vector<engine::Quaternion> turns;
        for (const engine::MeshRenderer* piece : pieces) turns.push_back(piece->transform().localRotation());
        return turns;
    }

    game::ConfettiBurst* burst = nullptr;
    // Pointers into the burst's hierarchy, not owned here. A test may point them at another burst
    // to sample that one instead.
    std::vector<engine::MeshRenderer*> pieces;
};

TEST_F(ConfettiBurstTest, AFewBrightPiecesOfEveryColour) {
    EXPECT_GE(pieces.size(), 8u);
    EXPECT_LE(pieces.size(), 30u) << "a handful reads as a burst, hundreds as noise";
    std::set<std::tuple<float, float, float>> colours;
    for (const engine::MeshRenderer* piece : pieces) {
        const engine::Color& c = piece->color;
        EXPECT_FALSE(piece->lit) << "drawn as coloured, without shade";
        EXPECT_GE(std::max({c.r, c.g, c.b}), 0.9f) << "bright";
        EXPECT_LE(std::min({c.r, c.g, c.b}), 0.4f) << "saturated, not washed out";
        // The set keeps one entry for each distinct colour, so the count below matches only if the
        // pieces use as many colours as the burst lists.
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), burst->colours.size());
}

TEST_F(ConfettiBurstTest, PiecesFlyOutTumbleFallAndShrinkAway) {
    // Samples fall at 0.3 s (early, before), 0.4 s (after) and 1.0 s (late); the last check comes
    // at 1.8 s.
    Frames(3, 0.1);
    const std::vector<engine::Vector3> early = Positions();
    const std::vector<engine::Quaternion> before = Turns();
    Frames(1, 0.1);
    const std::vector<engine::Quaternion> after = Turns();
    Frames(6, 0.1);  // a second in: thrown, slowed by the air
    const std::vector<engine::Vector3> late = Positions();
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(glm::length(early[i]), 0.05f) << "thrown clear of the others";
        EXPECT_LT(late[i].y, early[i].y) << "falling by now";
        EXPECT_LT(glm::length(late[i]), 1.0f) << "still together, in front of the camera";
        // For unit quaternions the dot is the cosine of half the angle between them, and abs is
        // needed because q and -q are the same rotation. Below 0.99 means a turn of more than
        // about 16 degrees within the 0.1 s step.
        EXPECT_LT(std::abs(glm::dot(after[i], before[i])), 0.99f) << "tumbling";
        EXPECT_GT(pieces[i]->transform().localScale().x, 0.5f);
    }
    Frames(8, 0.1);  // past its lifetime
    for (const engine::MeshRenderer* piece : pieces) EXPECT_FLOAT_EQ(piece->transform().localScale().x, 0);
}

TEST_F(ConfettiBurstTest, EveryThrowLooksTheSame) {
    Frames(5, 0.1);
    const std::vector<engine::Vector3> first = Positions();
    auto* again = game::Assets::Create<game::ConfettiBurst>("UI/Effects/StartConfetti");
    // Positions() now reads the second burst, which gets the same five steps of 0.1 s as the
    // first. The comparison is exact, so different step sizes could break it by rounding alone.
    pieces = again->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    Frames(5, 0.1);
    EXPECT_EQ(Positions(), first);
}

}  // namespace
}  // namespace screenstest
