#pragma once
// The curve of a spline path: a centripetal Catmull-Rom spline, which passes through every
// point, does not overshoot into loops or cusps where points are unevenly spaced, and
// copes with repeated points. Each segment between two neighbouring points runs over a
// parameter from 0 to 1.

#include <span>

#include <glm/glm.hpp>

namespace engine {

struct CurvePoint {
    glm::dvec3 position;
    glm::dvec3 derivative;  // along the segment's parameter; zero on a segment of no length
};

// The point at parameter t in [0, 1] of the segment from points[segment] to
// points[segment + 1]. The neighbours beyond either end are mirrored.
CurvePoint EvaluateCatmullRom(std::span<const glm::dvec3> points, int segment, double t);

}  // namespace engine
