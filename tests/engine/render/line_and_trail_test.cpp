// Lines and trails, headless: their points, widths and colours, and the camera-facing
// strips drawn from them.

#include <gtest/gtest.h>

#include "engine/render/effect_geometry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;

class LineAndTrailTest : public enginetest::EngineTest {};

TEST_F(LineAndTrailTest, LineBlendsWidthAndColourFromStartToEnd) {
    auto* object = engine::GameObject::Create("Beam");
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 1, 0});
    line->SetPosition(2, {0, 2, 0});
    line->startWidth = 0.4f;
    line->endWidth = 0;
    line->startColor = {1, 1, 1, 1};
    line->endColor = {1, 0, 0, 0};
    const auto points = line->RibbonPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[1].width, 0.2f);
    EXPECT_EQ(points[1].color, (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(points[2].color, line->endColor);

    // Points in the object's own space move with it.
    line->useWorldSpace = false;
    object->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(line->RibbonPoints()[2].position, (Vector3{5, 2, 0}));
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line->GetPosition(-1), std::out_of_range);
    EXPECT_THROW(line->SetPositionCount(-1), std::out_of_range);
}

TEST_F(LineAndTrailTest, TrailFollowsWhileEmittingAndItsTailFadesAndExpires) {
    auto* object = engine::GameObject::Create("Plane");
    auto* trail = object->AddComponent<engine::TrailRenderer>();
    trail->time = 0.95f;
    trail->minVertexDistance = 0.5f;
    trail->startColor = {1, 1, 1, 1};
    trail->endColor = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        object->transform().SetPosition({0, 0, static_cast<float>(i)});
        Frames(1);
    }
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), (Vector3{0, 0, 0}));
    auto points = trail->RibbonPoints();
    EXPECT_FLOAT_EQ(points.back().color.a, 1.0f);          // the head, just born
    EXPECT_NEAR(points.front().color.a, 1.0f - 0.3f / 0.95f, 1e-4f);  // three frames old

    // A small step starts a head that rides with the object until it is far enough
    // from the last fixed point.
    object->transform().SetPosition({0, 0, 3.2f});
    Frames(1);
    object->transform().SetPosition({0, 0, 3.4f});
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(trail->GetPosition(4), (Vector3{0, 0, 3.4f}));

    trail->emitting = false;
    object->transform().SetPosition({0, 0, 10});
    Frames(5);  // the oldest point, born at 0.1 s, is gone at 1.1 s
    EXPECT_EQ(trail->positionCount(), 4);
    Frames(6);
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    Frames(2);
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_THROW(trail->GetPosition(0), std::out_of_range);
}

TEST(EffectGeometry, RibbonFacesTheViewerAtItsWidth) {
    engine::EffectGeometry geometry;
    engine::AppendRibbon(geometry,
                         {{{0, 0, 0}, 0.5f, {}}, {{1, 0, 0}, 0.5f, {}}, {{2, 0, 0}, 1.0f, {}}}, {1, 0, -10});
    ASSERT_EQ(geometry.vertices.size(), 6u);
    EXPECT_EQ(geometry.indices.size(), 12u);
    for (size_t i = 0; i < 6; i += 2) {
        const Vector3 across = geometry.vertices[i + 1].position - geometry.vertices[i].position;
        // Across the line and across the view: along y for a viewer down -z.
        EXPECT_NEAR(std::abs(across.y), i == 4 ? 1.0f : 0.5f, 1e-5f);
        EXPECT_NEAR(across.x, 0, 1e-5f);
    }
    engine::AppendRibbon(geometry, {{{0, 0, 0}, 1, {}}}, {0, 0, -1});  // one point: no strip
    EXPECT_EQ(geometry.vertices.size(), 6u);
}

TEST(EffectGeometry, BillboardsSpanTheViewAxes) {
    engine::EffectGeometry geometry;
    engine::AppendBillboards(geometry, {{{0, 0, 5}, 2, {}}}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(geometry.vertices.size(), 4u);
    EXPECT_EQ(geometry.vertices[0].position, (Vector3{-1, -1, 5}));
    EXPECT_EQ(geometry.vertices[2].position, (Vector3{1, 1, 5}));
    EXPECT_EQ(geometry.vertices[2].corner, (engine::Vector2{1, 1}));
}

}  // namespace
