/*
 * Stores control points in the path's own space and answers queries about the curve through them
 * in world space. Edits raise a points version; the next query sees that, or a changed placement,
 * through Cached and rebuilds the table of distances along the curve. DistanceAt and PercentAt
 * search that table in opposite directions, while Evaluate computes the curve itself. Percent is
 * shared evenly among the segments whatever their length, so equal steps of percent are not equal
 * distances. Even const queries may write the cache.
 */
#include "engine/spline/spline_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/spline/internal/catmull_rom.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// The arc-length table samples each stretch about every tenth of a world unit, within
// bounds, so that speeds along the path stay even.
constexpr double kSampleSpacing = 0.1;
constexpr int kMinSamplesPerSegment = 8;
constexpr int kMaxSamplesPerSegment = 512;

glm::dvec3 ToWorld(const Matrix4& m, const glm::dvec3& p) { return glm::dvec3(glm::dmat4(m) * glm::dvec4(p, 1.0)); }

// Expects a unit direction. The axis switches to x when the direction is within about 26 degrees
// of vertical, where the cross product with y would shrink towards zero. The double cross product
// keeps the part of the axis at right angles to the direction: (0, 0, 1) gives (0, 1, 0).
Vector3 Perpendicular(const Vector3& direction) {
    const Vector3 axis = std::abs(direction.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0};
    return glm::normalize(glm::cross(glm::cross(direction, axis), direction));
}

}  // namespace

// A path without an object has no placement, so its local and world spaces coincide.
Matrix4 SplinePath::ObjectToWorld() const {
    return gameObject() ? transform().localToWorldMatrix() : Matrix4(1.0f);
}

// Positions take the full matrix, normals only its rotation and scale, and size is carried over
// unscaled. A normal that the matrix shrinks to almost nothing keeps its old value, since it could
// not be normalised.
SplinePoint SplinePath::Convert(const SplinePoint& point, SplineSpace from, SplineSpace to) const {
    if (from == to) return point;
    Matrix4 m = ObjectToWorld();
    if (from == SplineSpace::World) m = glm::inverse(m);
    SplinePoint converted = point;
    converted.position = Vector3(m * Vector4(point.position, 1.0f));
    const Vector3 normal = glm::mat3(m) * point.normal;
    if (glm::length(normal) > 1e-6f) converted.normal = glm::normalize(normal);
    return converted;
}

void SplinePath::SetSpace(SplineSpace space) {
    if (space == space_) return;
    // Has to be read before space_ changes, because both GetPoints and SetPoints convert by it.
    // This way the points keep their place in the world.
    const std::vector<SplinePoint> world = GetPoints(SplineSpace::World);
    space_ = space;
    SetPoints(world, SplineSpace::World);
}

// The limit is exclusive and set by the caller: the point count for reading, one more where
// appending is allowed.
size_t SplinePath::CheckedIndex(int index, size_t limit) const {
    if (index < 0 || static_cast<size_t>(index) >= limit) {
        throw std::out_of_range("index: " + std::to_string(index) + " is outside the path's " +
                                std::to_string(points_.size()) + " points");
    }
    return static_cast<size_t>(index);
}

std::vector<SplinePoint> SplinePath::GetPoints(SplineSpace space) const {
    std::vector<SplinePoint> points;
    points.reserve(points_.size());
    for (const SplinePoint& point : points_) points.push_back(Convert(point, space_, space));
    return points;
}

std::vector<Vector3> SplinePath::AuthoredPoints() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const SplinePoint& point : GetPoints(space_)) positions.push_back(point.position);
    return positions;
}

// Positions are taken to be in the current space, and normals and sizes start over as straight up
// and 1.
void SplinePath::SetAuthoredPoints(std::vector<Vector3> positions) {
    std::vector<SplinePoint> points;
    points.reserve(positions.size());
    for (const Vector3& position : positions) points.push_back({position, {0, 1, 0}, 1});
    SetPoints(points, space_);
}

// Setting the space converts the points already there, while setting the points reads them in the
// space of that moment, so the order in which the two are set matters.
void SplinePath::RegisterFields() {
    ComponentRegistry::RegisterEnum<SplineSpace>({{"World", SplineSpace::World}, {"Local", SplineSpace::Local}});
    ComponentRegistry::Register<SplinePath>("SplinePath")
        .Property("space", &SplinePath::space, &SplinePath::SetSpace)
        .Property("points", &SplinePath::AuthoredPoints, &SplinePath::SetAuthoredPoints);
}

void SplinePath::SetPoints(const std::vector<SplinePoint>& points, SplineSpace space) {
    std::vector<SplinePoint> converted;
    converted.reserve(points.size());
    for (const SplinePoint& point : points) converted.push_back(Convert(point, space, space_));
    points_ = std::move(converted);
    ++pointsVersion_;
}

SplinePoint SplinePath::GetPoint(int index, SplineSpace space) const {
    return Convert(points_[CheckedIndex(index, points_.size())], space_, space);
}

// An index equal to the point count appends: a path of three points accepts 0 to 3.
void SplinePath::SetPoint(int index, const SplinePoint& point, SplineSpace space) {
    const size_t at = CheckedIndex(index, points_.size() + 1);
    const SplinePoint converted = Convert(point, space, space_);
    if (at == points_.size()) {
        points_.push_back(converted);
    } else {
        points_[at] = converted;
    }
    ++pointsVersion_;
}

Vector3 SplinePath::GetPointPosition(int index, SplineSpace space) const { return GetPoint(index, space).position; }

// Reading the point first keeps its normal and size, and means that an index equal to the count
// throws here instead of appending.
void SplinePath::SetPointPosition(int index, const Vector3& position, SplineSpace space) {
    SplinePoint point = GetPoint(index, space);
    point.position = position;
    SetPoint(index, point, space);
}

// The matrices are compared exactly, so any movement of the path causes a rebuild. The returned
// reference shows the new contents after a later rebuild.
const SplinePath::Cache& SplinePath::Cached() const {
    const Matrix4 toWorld = PathToWorld();
    if (cache_.pointsVersion != pointsVersion_ || cache_.toWorld != toWorld) Rebuild(toWorld);
    return cache_;
}

void SplinePath::Rebuild(const Matrix4& toWorld) const {
    cache_.pointsVersion = pointsVersion_;
    cache_.toWorld = toWorld;
    cache_.curve.clear();
    for (const SplinePoint& point : points_) cache_.curve.emplace_back(point.position);
    cache_.samples.clear();
    // Counts rebuilds, not edits: several edits between two queries raise it once.
    ++version_;

    const int segments = static_cast<int>(points_.size()) - 1;
    // Added even for an empty path, so that samples.back() is valid and the length is 0.
    cache_.samples.push_back({0, 0});
    if (segments < 1) return;
    double distance = 0;
    glm::dvec3 previous = ToWorld(toWorld, cache_.curve[0]);
    for (int s = 0; s < segments; ++s) {
        const size_t first = static_cast<size_t>(s);
        const double chord =
            glm::length(ToWorld(toWorld, cache_.curve[first + 1]) - ToWorld(toWorld, cache_.curve[first]));
        // A chord of 0.5 units asks for 5 steps and gets 8, one of 2.05 gets 21, and one of 100
        // asks for 1000 and gets 512.
        const int steps = std::clamp(static_cast<int>(std::ceil(chord / kSampleSpacing)), kMinSamplesPerSegment,
                                     kMaxSamplesPerSegment);
        // Starts at 1 because a segment's start is already in the table as the end of the one
        // before.
        for (int j = 1; j <= steps; ++j) {
            const double t = static_cast<double>(j) / steps;
            const glm::dvec3 world = ToWorld(toWorld, EvaluateCatmullRom(cache_.curve, s, t).position);
            distance += glm::length(world - previous);
            previous = world;
            // Halfway through the second of four segments this is (1 + 0.5) / 4 = 0.375.
            cache_.samples.push_back({(s + t) / segments, distance});
        }
    }
}

// Brings the cache up to date first, so that a change not yet queried is counted.
uint64_t SplinePath::version() const {
    Cached();
    return version_;
}

double SplinePath::Length() const { return Cached().samples.back().distance; }

// Interpolates between the samples on either side: between 0.25 at distance 2 and 0.5 at distance
// 6, percent 0.3 has a share of 0.2 and gives 2.8.
double SplinePath::DistanceAt(double percent) const {
    const std::vector<Sample>& samples = Cached().samples;
    percent = std::clamp(percent, 0.0, 1.0);
    const auto after = std::lower_bound(samples.begin(), samples.end(), percent,
                                        [](const Sample& s, double p) { return s.percent < p; });
    if (after == samples.begin()) return 0;
    // Reached only with fewer than two points, when the single sample at 0 lies below the percent;
    // the distance is then 0.
    if (after == samples.end()) return samples.back().distance;
    const Sample& before = *(after - 1);
    const double share = (percent - before.percent) / (after->percent - before.percent);
    return before.distance + (after->distance - before.distance) * share;
}

double SplinePath::PercentAt(double distance) const {
    const std::vector<Sample>& samples = Cached().samples;
    if (points_.empty()) throw std::logic_error("The spline path has no points.");
    if (samples.size() < 2) return 0;
    distance = std::clamp(distance, 0.0, samples.back().distance);
    // Repeated points give runs of equal distances. The search stops at the first of a run, so the
    // sample before it is strictly smaller and the division below never has a zero divisor.
    const auto after = std::lower_bound(samples.begin(), samples.end(), distance,
                                        [](const Sample& s, double d) { return s.distance < d; });
    if (after == samples.begin()) return 0;
    if (after == samples.end()) return 1;
    const Sample& before = *(after - 1);
    const double share = (distance - before.distance) / (after->distance - before.distance);
    return before.percent + (after->percent - before.percent) * share;
}

// Reads the cache directly, so the caller must have called Cached first. The result is in the
// path's space and not normalised.
Vector3 SplinePath::DirectionNear(int segment, const glm::dvec3& derivative) const {
    if (glm::length(derivative) > 1e-9) return Vector3(derivative);
    // A stretch between two repeated points has no direction of its own: take the way from
    // the nearest distinct points around it.
    const auto& curve = cache_.curve;
    const int last = static_cast<int>(curve.size()) - 1;
    // Widens by one point on each side per round: for segment 1 of five points, the first round
    // spans points 0 to 3.
    for (int reach = 1; reach <= last; ++reach) {
        const int from = std::max(0, segment - reach);
        const int to = std::min(last, segment + 1 + reach);
        const glm::dvec3 chord = curve[static_cast<size_t>(to)] - curve[static_cast<size_t>(from)];
        if (glm::length(chord) > 1e-9) return Vector3(chord);
    }
    // A single point, or points that all coincide, give no direction, so z stands in and the
    // caller can still normalise.
    return Vector3{0, 0, 1};
}

SplineSample SplinePath::Evaluate(double percent) const {
    const Cache& cache = Cached();
    if (points_.empty()) throw std::logic_error("The spline path has no points.");
    percent = std::clamp(percent, 0.0, 1.0);
    const int segments = static_cast<int>(points_.size()) - 1;
    // Percent 1 would land one past the last segment. With three segments, 1 * 3 = 3 is held to
    // segment 2 and t becomes 1, its end.
    const int segment = segments > 0 ? std::min(static_cast<int>(percent * segments), segments - 1) : 0;
    const double t = segments > 0 ? percent * segments - segment : 0;
    const SplinePoint& a = points_[static_cast<size_t>(segment)];
    // With a single point this is the same point as a, so the mixes below return its own values.
    const SplinePoint& b = points_[static_cast<size_t>(std::min(segment + 1, segments))];

    const CurvePoint curve = segments > 0 ? EvaluateCatmullRom(cache.curve, segment, t)
                                          : CurvePoint{cache.curve[0], glm::dvec3(0)};
    const glm::mat3 linear(cache.toWorld);
    const Vector3 direction = glm::normalize(linear * DirectionNear(segment, curve.derivative));
    const float share = static_cast<float>(t);
    Vector3 up = linear * glm::mix(a.normal, b.normal, share);
    // Takes out the part along the direction so that up is at right angles to it. If almost
    // nothing is left, because the normal runs along the path or two opposite normals cancel out,
    // Perpendicular supplies one.
    up -= glm::dot(up, direction) * direction;
    up = glm::length(up) > 1e-6f ? glm::normalize(up) : Perpendicular(direction);

    SplineSample sample;
    sample.position = Vector3(ToWorld(cache.toWorld, curve.position));
    sample.direction = direction;
    sample.up = up;
    sample.size = glm::mix(a.size, b.size, share);
    sample.percent = percent;
    return sample;
}

}  // namespace engine
