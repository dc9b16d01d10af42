/*
 * Places copies of each channel's profile at even distances along the clipped path, then joins
 * neighbouring copies with triangles. Reading the mesh and the end-of-frame callback both ask
 * Stale, which compares the current inputs with those saved at the last build, and call Rebuild if
 * they differ. Rebuild saves the inputs, empties the mesh and lets Sweep append one channel after
 * another to the same buffers.
 */
#include "engine/spline/spline_mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// Per profile point, the outward normal in the profile's plane: the average of the normals
// of the edges that meet there, each pointing to the right of the edge's direction.
std::vector<Vector2> ProfileNormals(const std::vector<Vector2>& profile, bool closed) {
    const size_t n = profile.size();
    std::vector<Vector2> normals(n, Vector2{0, 0});
    // An open outline has one edge fewer than points. An empty profile would make n - 1 wrap
    // round; Sweep turns away profiles of fewer than two points before calling.
    const size_t edges = closed ? n : n - 1;
    for (size_t e = 0; e < edges; ++e) {
        const Vector2 along = profile[(e + 1) % n] - profile[e];
        if (glm::length(along) < 1e-6f) continue;
        const Vector2 right = glm::normalize(Vector2{along.y, -along.x});
        normals[e] += right;
        normals[(e + 1) % n] += right;
    }
    for (Vector2& normal : normals) {
        // Normals that cancel out, as where an outline doubles back, stay near zero instead of
        // being divided by it.
        if (glm::length(normal) > 1e-6f) normal = glm::normalize(normal);
    }
    return normals;
}

}  // namespace

// The reference leads to the live channel. Edits through it need no notice, because Stale compares
// the channels by value with the saved copy.
MeshChannel& SplineMesh::GetChannel(int index) {
    if (index < 0 || static_cast<size_t>(index) >= channels.size()) {
        throw std::out_of_range("index: " + std::to_string(index) + " is outside the " +
                                std::to_string(channels.size()) + " channels");
    }
    return channels[static_cast<size_t>(index)];
}

bool SplineMesh::Stale() const {
    if (!everBuilt_) return true;
    const SplinePath* path = spline.Get();
    // Asking for the version also refreshes the path's own cache, so a move of a local-space
    // path's object shows up here.
    if (path != built_.spline || (path && path->version() != built_.splineVersion)) return true;
    const Matrix4 toLocal = gameObject() ? transform().worldToLocalMatrix() : Matrix4(1.0f);
    return toLocal != built_.toLocal || clipFrom != built_.clipFrom || clipTo != built_.clipTo ||
           channels != built_.channels;
}

const MeshData& SplineMesh::mesh() {
    if (Stale()) Rebuild();
    return mesh_;
}

void SplineMesh::LateUpdate() {
    if (Stale()) Rebuild();
}

void SplineMesh::RemapReferences(const CloneMap& map) { map.Remap(spline); }

void SplineMesh::Rebuild() {
    // The inputs are saved before the early returns, so an empty result also counts as built and
    // is not retried until something changes.
    built_.spline = spline.Get();
    built_.splineVersion = built_.spline ? built_.spline->version() : 0;
    built_.toLocal = gameObject() ? transform().worldToLocalMatrix() : Matrix4(1.0f);
    built_.clipFrom = clipFrom;
    built_.clipTo = clipTo;
    built_.channels = channels;
    everBuilt_ = true;
    ++meshVersion_;
    mesh_ = MeshData{};
    const SplinePath* path = built_.spline;
    if (!path || path->PointCount() < 2) return;
    // Clip percents become distances because equal steps in percent are not equal lengths when
    // points are unevenly spaced.
    const double from = path->DistanceAt(std::clamp(clipFrom, 0.0, 1.0));
    const double to = path->DistanceAt(std::clamp(clipTo, 0.0, 1.0));
    if (!(to > from)) return;
    for (const MeshChannel& channel : channels) Sweep(*path, channel, from, to, built_.toLocal);
}

void SplineMesh::Sweep(const SplinePath& path, const MeshChannel& channel, double fromDistance, double toDistance,
                       const Matrix4& toLocal) {
    const size_t n = channel.profile.size();
    if (channel.count < 1 || n < 2) return;
    const std::vector<Vector2> normals2d = ProfileNormals(channel.profile, channel.closed);
    const glm::mat3 toLocalLinear(toLocal);
    const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());

    // One ring more than there are segments: a count of 10 gives 11 rings, both ends included.
    for (int s = 0; s <= channel.count; ++s) {
        const double distance = fromDistance + (toDistance - fromDistance) * s / channel.count;
        const SplineSample sample = path.EvaluateAtDistance(distance);
        const Vector3 right = glm::normalize(glm::cross(sample.up, sample.direction));
        for (size_t j = 0; j < n; ++j) {
            const Vector2& p = channel.profile[j];
            const Vector3 world = sample.position + (right * p.x + sample.up * p.y) * sample.size;
            mesh_.positions.push_back(Vector3(toLocal * Vector4(world, 1.0f)));
            const Vector3 normal = toLocalLinear * (right * normals2d[j].x + sample.up * normals2d[j].y);
            mesh_.normals.push_back(glm::length(normal) > 1e-6f ? glm::normalize(normal) : normal);
        }
    }

    const size_t edges = channel.closed ? n : n - 1;
    const auto ring = static_cast<uint32_t>(n);
    for (uint32_t s = 0; s < static_cast<uint32_t>(channel.count); ++s) {
        for (size_t e = 0; e < edges; ++e) {
            // With a closed profile of four points and base 0, the last edge of the first segment
            // has a = 3, b = 0, c = 7 and d = 4: the modulo leads back to the first point of the
            // same ring.
            const uint32_t a = base + s * ring + static_cast<uint32_t>(e);
            const uint32_t b = base + s * ring + static_cast<uint32_t>((e + 1) % n);
            const uint32_t c = a + ring;
            const uint32_t d = b + ring;
            // Counter-clockwise seen from the side the profile's normals face.
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c, b, d, c});
        }
    }
}

}  // namespace engine
