#pragma once
// A path through points: a component whose curve passes through every point (centripetal
// Catmull-Rom). Points are kept in the path object's local space (the path moves, turns
// and scales with its object) or in world space. Positions along the path are given by
// percent (0 at the first point, 1 at the last; each stretch between two neighbouring
// points takes an equal share) or by distance travelled in world units, through a table
// of arc lengths rebuilt whenever the path changes. Results are in world space.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class SplineSpace { World, Local };

struct SplinePoint {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};  // which way is up for what follows or is built along the path
    float size = 1;           // scales a mesh's cross-section at this point
    bool operator==(const SplinePoint&) const = default;
};

struct SplineSample {
    Vector3 position;   // world
    Vector3 direction;  // world, unit length: forward along the path
    Vector3 up;         // world, unit length, at right angles to direction
    float size;
    double percent;
};

class SplinePath : public Component {
public:
    static void RegisterFields();

    SplinePath() = default;
    SplinePath(const SplinePath&) = default;

    SplineSpace space() const { return space_; }
    // Keeps the path where it is in the world: its points are converted.
    void SetSpace(SplineSpace space);

    int PointCount() const { return static_cast<int>(points_.size()); }
    std::vector<SplinePoint> GetPoints(SplineSpace space = SplineSpace::World) const;
    // Replaces every point.
    void SetPoints(const std::vector<SplinePoint>& points, SplineSpace space = SplineSpace::World);
    // The points' positions in the path's own space, as a template authors a path
    // (`"points": [[0, 0, 0], [10, 0, 0]]`, normals up, size 1).
    std::vector<Vector3> AuthoredPoints() const;
    void SetAuthoredPoints(std::vector<Vector3> positions);
    // index in [0, PointCount()); for SetPoint, PointCount() adds the point at the end.
    // Other indices are std::out_of_range.
    SplinePoint GetPoint(int index, SplineSpace space = SplineSpace::World) const;
    void SetPoint(int index, const SplinePoint& point, SplineSpace space = SplineSpace::World);
    Vector3 GetPointPosition(int index, SplineSpace space = SplineSpace::World) const;
    void SetPointPosition(int index, const Vector3& position, SplineSpace space = SplineSpace::World);

    // --- along the curve (std::logic_error on a path without points) ---
    // percent is clamped to [0, 1].
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
    SplineSample EvaluateAtDistance(double distance) const { return Evaluate(PercentAt(distance)); }
    // World length of the whole path.
    double Length() const;
    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;  // distance clamped to [0, Length()]
    // The percent reached by going `distance` on from fromPercent (back when negative);
    // it stops at the ends.
    double Travel(double fromPercent, double distance) const { return PercentAt(DistanceAt(fromPercent) + distance); }

    // Changes whenever the path's shape in the world does: its points, or for a path in
    // local space, its object's placement.
    uint64_t version() const;

private:
    struct Sample {
        double percent;
        double distance;
    };
    struct Cache {
        uint64_t pointsVersion = ~uint64_t{0};
        Matrix4 toWorld{1.0f};
        std::vector<glm::dvec3> curve;  // the points' positions in the path's space
        std::vector<Sample> samples;    // by percent, with the world distance from the start
    };

    Matrix4 ObjectToWorld() const;
    Matrix4 PathToWorld() const { return space_ == SplineSpace::Local ? ObjectToWorld() : Matrix4(1.0f); }
    SplinePoint Convert(const SplinePoint& point, SplineSpace from, SplineSpace to) const;
    size_t CheckedIndex(int index, size_t limit) const;
    const Cache& Cached() const;
    void Rebuild(const Matrix4& toWorld) const;
    Vector3 DirectionNear(int segment, const glm::dvec3& derivative) const;

    SplineSpace space_ = SplineSpace::World;
    std::vector<SplinePoint> points_;
    uint64_t pointsVersion_ = 0;
    mutable Cache cache_;
    mutable uint64_t version_ = 0;
};

}  // namespace engine
