#include "engine/spline/internal/catmull_rom.h"

#include <cmath>

namespace engine {
namespace {

// Points closer than this count as one.
constexpr double kSamePoint = 1e-9;

}  // namespace

CurvePoint EvaluateCatmullRom(std::span<const glm::dvec3> points, int segment, double t) {
    const int count = static_cast<int>(points.size());
    const glm::dvec3& p1 = points[static_cast<size_t>(segment)];
    const glm::dvec3& p2 = points[static_cast<size_t>(segment + 1)];
    const double length = glm::length(p2 - p1);
    if (length < kSamePoint) return {p1, glm::dvec3(0)};
    const double d1 = std::sqrt(length);

    // A missing or coinciding neighbour is replaced by the mirror image of the far point,
    // which makes the end of the curve head straight for its neighbour.
    glm::dvec3 p0 = segment > 0 ? points[static_cast<size_t>(segment - 1)] : 2.0 * p1 - p2;
    glm::dvec3 p3 = segment + 2 < count ? points[static_cast<size_t>(segment + 2)] : 2.0 * p2 - p1;
    if (glm::length(p1 - p0) < kSamePoint) p0 = 2.0 * p1 - p2;
    if (glm::length(p3 - p2) < kSamePoint) p3 = 2.0 * p2 - p1;
    // Centripetal: knots spaced by the square root of the distance between points.
    const double d0 = std::sqrt(glm::length(p1 - p0));
    const double d2 = std::sqrt(glm::length(p3 - p2));

    // Tangents of the non-uniform spline, scaled to the segment's own 0..1 parameter; the
    // segment is then a cubic Hermite curve.
    const glm::dvec3 chord = p2 - p1;
    const glm::dvec3 m1 = chord + d1 * ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1));
    const glm::dvec3 m2 = chord + d1 * ((p3 - p2) / d2 - (p3 - p1) / (d1 + d2));

    const double t2 = t * t;
    const double t3 = t2 * t;
    const glm::dvec3 position = (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * m1 + (3 * t2 - 2 * t3) * p2 +
                                (t3 - t2) * m2;
    const glm::dvec3 derivative =
        (6 * t2 - 6 * t) * p1 + (3 * t2 - 4 * t + 1) * m1 + (6 * t - 6 * t2) * p2 + (3 * t2 - 2 * t) * m2;
    return {position, derivative};
}

}  // namespace engine
