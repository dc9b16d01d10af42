#include "engine/physics/internal/shape_casts.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr btScalar kNoHit = std::numeric_limits<btScalar>::infinity();
// Bullet's sphere sweep stops once the shapes are this close; starting closer is no hit.
constexpr btScalar kSweepContactGap = btScalar(0.001);

// Where a line o + t*d enters an axis-aligned box of half extents h (before 0 for a
// start inside it); `axis` is the face it comes in through. False when the line misses
// the box or the box lies behind the start.
bool SlabEntry(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& enter, int& axis) {
    enter = -kNoHit;
    btScalar exit = kNoHit;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        const btScalar inverse = 1 / d[i];
        btScalar near = (-h[i] - o[i]) * inverse;
        btScalar far = (h[i] - o[i]) * inverse;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
        }
        exit = std::min(exit, far);
    }
    return axis >= 0 && enter <= exit && exit >= 0;
}

// Where o + t*d first meets the sphere |x - c| = r, for a start outside it.
btScalar SphereEntry(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r) {
    const btVector3 offset = o - c;
    const btScalar a = d.length2();
    const btScalar b = offset.dot(d);
    const btScalar rest = offset.length2() - r * r;
    if (a == 0 || b >= 0) return kNoHit;  // standing still or moving away
    const btScalar discriminant = b * b - a * rest;
    if (discriminant < 0) return kNoHit;
    return std::max(btScalar(0), (-b - btSqrt(discriminant)) / a);
}

// Where o + t*d first meets the side of the cylinder of radius r about the box edge
// along `axis` through the corner sign pattern `corner` of the inner box e, within
// the edge's length. Entries through the ends are the corner spheres' business.
btScalar EdgeEntry(const btVector3& o, const btVector3& d, const btVector3& e, btScalar r, int axis,
                   const btVector3& corner) {
    const int j = (axis + 1) % 3;
    const int k = (axis + 2) % 3;
    const btScalar oj = o[j] - corner[j] * e[j];
    const btScalar ok = o[k] - corner[k] * e[k];
    const btScalar a = d[j] * d[j] + d[k] * d[k];
    const btScalar b = oj * d[j] + ok * d[k];
    const btScalar rest = oj * oj + ok * ok - r * r;
    if (a == 0 || b >= 0 || rest < 0) return kNoHit;
    const btScalar discriminant = b * b - a * rest;
    if (discriminant < 0) return kNoHit;
    const btScalar t = (-b - btSqrt(discriminant)) / a;
    const btScalar along = o[axis] + t * d[axis];
    return along >= -e[axis] && along <= e[axis] ? t : kNoHit;
}

// The rounded box (e grown by r) as the union of three boxes each grown along one
// axis, twelve edge cylinders and eight corner spheres: the first entry into any.
btScalar RoundedBoxEntry(const btVector3& o, const btVector3& d, const btVector3& e, btScalar r) {
    btScalar best = kNoHit;
    for (int i = 0; i < 3; ++i) {
        btVector3 grown = e;
        grown[i] += r;
        btScalar enter = 0;
        int axis = 0;
        if (SlabEntry(o, d, grown, enter, axis) && enter >= 0) best = std::min(best, enter);
    }
    for (int signs = 0; signs < 8; ++signs) {
        const btVector3 corner((signs & 1) ? 1 : -1, (signs & 2) ? 1 : -1, (signs & 4) ? 1 : -1);
        best = std::min(best, SphereEntry(o, d, corner * e, r));
        // Each edge once: the one running from this corner towards the positive side.
        for (int axis = 0; axis < 3; ++axis) {
            if (corner[axis] < 0) best = std::min(best, EdgeEntry(o, d, e, r, axis, corner));
        }
    }
    return best;
}

btVector3 ClampedToBox(const btVector3& p, const btVector3& e) {
    return {std::clamp(p.x(), -e.x(), e.x()), std::clamp(p.y(), -e.y(), e.y()), std::clamp(p.z(), -e.z(), e.z())};
}

}  // namespace

bool RayCastBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                ShapeCastHit& hit) {
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - o;
    btScalar enter = 0;
    int axis = 0;
    if (!SlabEntry(o, d, half, enter, axis) || enter < 0 || enter > 1) return false;
    btVector3 normal(0, 0, 0);
    normal[axis] = d[axis] > 0 ? -1 : 1;
    hit.fraction = enter;
    hit.normal = pose.getBasis() * normal;
    hit.point = from.lerp(to, enter);
    return true;
}

bool RayCastSphere(const btVector3& from, const btVector3& to, const btVector3& centre, btScalar radius,
                   ShapeCastHit& hit) {
    if ((from - centre).length2() < radius * radius) return false;  // starts inside
    const btVector3 d = to - from;
    const btScalar t = SphereEntry(from, d, centre, radius);
    if (t > 1) return false;
    hit.fraction = t;
    hit.point = from + d * t;
    const btVector3 out = hit.point - centre;
    hit.normal = out.fuzzyZero() ? -d.normalized() : out.normalized();
    return true;
}

bool SphereSweepBox(const btVector3& from, const btVector3& to, btScalar radius, const btVector3& inner,
                    btScalar margin, const btTransform& pose, ShapeCastHit& hit) {
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - o;
    const btScalar reach = radius + margin;
    if ((o - ClampedToBox(o, inner)).length() - reach <= kSweepContactGap) return false;
    // Most sweeps come in through a face of the box grown by the reach; only entries
    // near an edge or a corner need the rounded parts.
    btVector3 grown = inner + btVector3(reach, reach, reach);
    btScalar t = 0;
    int axis = 0;
    if (!SlabEntry(o, d, grown, t, axis) || t > 1) return false;
    const btVector3 entry = o + d * t;
    bool throughFace = t >= 0;  // a start inside the grown box sits by an edge or a corner
    for (int i = 0; i < 3; ++i) throughFace = throughFace && (i == axis || btFabs(entry[i]) <= inner[i]);
    if (!throughFace) t = RoundedBoxEntry(o, d, inner, reach);
    if (t > 1) return false;
    const btVector3 centre = o + d * t;
    const btVector3 nearest = ClampedToBox(centre, inner);
    const btVector3 out = centre - nearest;
    const btVector3 normal = out.fuzzyZero() ? -d.normalized() : out.normalized();
    hit.fraction = t;
    hit.normal = pose.getBasis() * normal;
    hit.point = pose(nearest + normal * margin);
    return true;
}

bool SphereSweepSphere(const btVector3& from, const btVector3& to, btScalar radius, const btVector3& centre,
                       btScalar otherRadius, ShapeCastHit& hit) {
    const btScalar reach = radius + otherRadius;
    if ((from - centre).length() - reach <= kSweepContactGap) return false;
    const btVector3 d = to - from;
    const btScalar t = SphereEntry(from, d, centre, reach);
    if (t > 1) return false;
    const btVector3 out = from + d * t - centre;
    hit.fraction = t;
    hit.normal = out.normalized();
    hit.point = centre + hit.normal * otherRadius;
    return true;
}

}  // namespace engine
