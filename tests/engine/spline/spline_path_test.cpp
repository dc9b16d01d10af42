// The spline path: a curve through every point, positions by percent and by distance,
// points in local or world space.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/spline/spline_path.h"
#include "support/engine_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::EulerDegrees;
using engine::GameObject;
using engine::SplinePath;
using engine::SplinePoint;
using engine::SplineSpace;
using engine::Vector3;
using enginetest::EngineTest;
using tweentest::Near;

class SplinePaths : public EngineTest {
protected:
    GameObject* holder = GameObject::Create("Path");
    SplinePath* path = holder->AddComponent<SplinePath>();

    // Wraps bare positions as spline points and leaves normal and size at their defaults.
    static std::vector<SplinePoint> Points(const std::vector<Vector3>& positions) {
        std::vector<SplinePoint> points;
        for (const Vector3& p : positions) points.push_back({p});
        return points;
    }
};

TEST_F(SplinePaths, TheCurvePassesThroughEveryPointEvenlySharedByPercent) {
    const std::vector<Vector3> positions{{0, 0, 0}, {0.5f, 0, 0}, {10, 2, 0}, {11, 2, 3}, {30, -4, 8}};
    path->SetPoints(Points(positions));
    for (size_t i = 0; i < positions.size(); ++i) {
        // Five points make four spans of a quarter each, whatever their length: the point at index
        // 1 sits at 0.25 although it is only half a unit from the start.
        EXPECT_TRUE(Near(path->EvaluatePosition(static_cast<double>(i) / 4), positions[i])) << i;
    }
    EXPECT_TRUE(Near(path->EvaluatePosition(-1), positions.front()));  // clamped
    EXPECT_TRUE(Near(path->EvaluatePosition(2), positions.back()));
    // Samples between the points as well as on them: the direction must have unit length and be
    // square to up everywhere, or frames built from the two would be skewed.
    for (double p = 0; p <= 1; p += 0.01) {
        const auto sample = path->Evaluate(p);
        EXPECT_NEAR(glm::length(sample.direction), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(sample.direction, sample.up), 0, 1e-5f);
    }
}

TEST_F(SplinePaths, DistancesFollowTheCurveInWorldUnits) {
    // Points every 15 degrees on a quarter circle of radius 10: the arc is 5 pi long.
    std::vector<Vector3> positions;
    for (double degrees = 0; degrees <= 90; degrees += 15) {
        const double a = degrees * std::numbers::pi / 180;
        positions.push_back({static_cast<float>(10 * std::cos(a)), 0, static_cast<float>(10 * std::sin(a))});
    }
    path->SetPoints(Points(positions));
    // The arc is about 15.708 units long and the tolerance is half a percent of that, about 0.079,
    // because the curve only approximates the circle between its points.
    EXPECT_NEAR(path->Length(), 5 * std::numbers::pi, 5 * std::numbers::pi * 0.005);

    path->SetPoints(Points({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}));
    EXPECT_NEAR(path->Length(), 10, 1e-3);
    EXPECT_TRUE(Near(path->EvaluateAtDistance(7).position, {7, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(path->EvaluateAtDistance(7).direction, {1, 0, 0}));
    EXPECT_NEAR(path->DistanceAt(0.5), 2, 1e-3);  // the middle point, 2 units along
    // Travel takes a percent and a distance: 0.5 is the middle point at 2 units, and 3 more lead
    // to the percent found at 5 units.
    EXPECT_NEAR(path->Travel(0.5, 3), path->PercentAt(5), 1e-6);
    EXPECT_EQ(path->Travel(0.5, 100), 1);  // stops at the ends
    EXPECT_EQ(path->Travel(0.5, -100), 0);
}

TEST_F(SplinePaths, ALocalPathMovesWithItsObjectAWorldPathDoesNot) {
    holder->transform().SetPosition({100, 0, 0});
    holder->transform().SetRotation(EulerDegrees(0, 90, 0));  // local +x points to world -z
    holder->transform().SetLocalScale({2, 2, 2});
    path->SetSpace(SplineSpace::Local);
    path->SetPoints(Points({{0, 0, 0}, {5, 0, 0}}), SplineSpace::Local);
    // Local (5, 0, 0) is doubled by the scale to 10, turned onto world -z, then moved by 100 along
    // x, which gives (100, 0, -10).
    EXPECT_TRUE(Near(path->GetPointPosition(1), {100, 0, -10}));
    EXPECT_TRUE(Near(path->GetPointPosition(1, SplineSpace::Local), {5, 0, 0}));
    // Length is measured in the world, so the scale counts: 5 local units come out as 10.
    EXPECT_NEAR(path->Length(), 10, 1e-3);

    const auto before = path->version();
    holder->transform().SetPosition({0, 0, 0});
    // Moving the object of a local path changes its world curve, so the version must change too,
    // or whoever compares versions would keep stale results.
    EXPECT_NE(path->version(), before);
    EXPECT_TRUE(Near(path->EvaluatePosition(1), {0, 0, -10}));

    path->SetSpace(SplineSpace::World);  // the points stay where they are in the world
    EXPECT_TRUE(Near(path->GetPointPosition(1), {0, 0, -10}));
    const auto fixed = path->version();
    holder->transform().SetPosition({50, 0, 0});
    // World points do not depend on the object, so moving it must leave the version alone.
    EXPECT_EQ(path->version(), fixed);
    EXPECT_TRUE(Near(path->EvaluatePosition(1), {0, 0, -10}));
    // Relative to the object the point is (-50, 0, -10). Undoing the turn gives (10, 0, -50), and
    // halving for the scale gives (5, 0, -25).
    EXPECT_TRUE(Near(path->GetPointPosition(1, SplineSpace::Local), {5, 0, -25}, 1e-3f));  // seen from the moved object
}

TEST_F(SplinePaths, PointsAreSetOneByOneOrAllAtOnceAndBadIndicesAreRefused) {
    EXPECT_THROW(path->Evaluate(0), std::logic_error);
    path->SetPoint(0, {{1, 0, 0}});  // the next index adds a point
    path->SetPoint(1, {{3, 0, 0}});
    // With two points, index 2 would append, but index 3 would leave a gap and is refused.
    EXPECT_THROW(path->SetPoint(3, {{9, 9, 9}}), std::out_of_range);
    EXPECT_THROW(path->GetPoint(2), std::out_of_range);
    EXPECT_THROW(path->SetPointPosition(-1, {0, 0, 0}), std::out_of_range);
    EXPECT_EQ(path->PointCount(), 2);

    const auto before = path->version();
    path->SetPointPosition(1, {4, 0, 0});
    EXPECT_NE(path->version(), before);
    EXPECT_NEAR(path->Length(), 3, 1e-4);
    // The values are position, normal and size, in that order.
    path->SetPoint(1, {{4, 0, 0}, {0, 0, 1}, 2.0f});
    EXPECT_EQ(path->GetPoint(1).size, 2.0f);
    EXPECT_EQ(path->GetPoint(1).normal, Vector3(0, 0, 1));

    // This is a copy, so removing a point from it changes the path only once it is passed to
    // SetPoints.
    std::vector<SplinePoint> all = path->GetPoints();
    all.pop_back();
    path->SetPoints(all);
    EXPECT_EQ(path->PointCount(), 1);
    EXPECT_EQ(path->Length(), 0);
    // A single point is a valid path of length zero, and any percent gives that point.
    EXPECT_TRUE(Near(path->EvaluatePosition(0.7), {1, 0, 0}));
}

TEST_F(SplinePaths, RepeatedPointsLeaveTheCurveWhole) {
    // How a growing tunnel keeps its path: the points not reached yet all sit at the tip.
    path->SetPoints(Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}));
    // From 0.5 onwards the spans have no length. A direction made by normalising a zero vector
    // there would not be finite, hence the checks on both values.
    for (double p = 0; p <= 1; p += 0.05) {
        const auto sample = path->Evaluate(p);
        EXPECT_TRUE(std::isfinite(sample.position.x) && std::isfinite(sample.direction.x)) << p;
        EXPECT_NEAR(glm::length(sample.direction), 1, 1e-5f) << p;
    }
    EXPECT_TRUE(Near(path->EvaluatePosition(0.75), {2, 0, 1}));
    // A curve through the points cannot be shorter than the straight lines joining them, 1 plus
    // the square root of 2, apart from a small measuring error.
    EXPECT_GT(path->Length(), 1 + std::sqrt(2.0) - 1e-3);
    EXPECT_NEAR(path->DistanceAt(0.5), path->Length(), 1e-9);  // nothing beyond the tip
}

}  // namespace
