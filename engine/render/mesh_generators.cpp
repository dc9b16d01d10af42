#include "engine/render/mesh_generators.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/render/internal/color_math.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void RequirePositive(float value, const char* name) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(name) + " must be a positive size, got " + std::to_string(value) + ".");
    }
}

void RequireAtLeast(int value, int minimum, const char* name) {
    if (value < minimum) {
        throw std::invalid_argument(std::string(name) + " must be at least " + std::to_string(minimum) + ", got " +
                                    std::to_string(value) + ".");
    }
}

uint32_t VertexCount(const MeshData& mesh) { return static_cast<uint32_t>(mesh.positions.size()); }

void AddVertex(MeshData& mesh, const Vector3& position, const Vector3& normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(glm::normalize(normal));
    mesh.colors.push_back(Color{});
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// One point of a profile turned about the y axis: its distance from the axis, its
// height, and the outward normal in the (distance, height) plane.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// Turns a profile, given from the top down, about the y axis. Two neighbouring points at
// the same place only split the normal (a hard edge, such as a cap's rim); points on the
// axis close the surface with a fan.
MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData mesh;
    const auto columns = static_cast<uint32_t>(segments);
    for (const auto& point : profile) {
        for (int j = 0; j < segments; ++j) {
            const float angle = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            AddVertex(mesh, {point.radius * c, point.y, point.radius * s},
                      {point.normalRadial * c, point.normalY, point.normalRadial * s});
        }
    }
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const auto& upper = profile[k];
        const auto& lower = profile[k + 1];
        if (upper.radius == lower.radius && upper.y == lower.y) continue;  // a hard edge
        const auto row = static_cast<uint32_t>(k) * columns;
        for (uint32_t j = 0; j < columns; ++j) {
            const uint32_t next = (j + 1) % columns;
            const uint32_t a = row + j, b = row + next, c = row + columns + next, d = row + columns + j;
            if (upper.radius > 0) AddTriangle(mesh, a, b, c);
            if (lower.radius > 0) AddTriangle(mesh, a, c, d);
        }
    }
    return mesh;
}

// Points of a quarter circle of the given radius about (0, centreY), from the pole
// (up = +1 at the top, -1 at the bottom) to the equator, or back when reversed.
void AddQuarterCircle(std::vector<ProfilePoint>& profile, float radius, float centreY, float up, int rings,
                      bool fromEquator) {
    for (int i = 0; i <= rings; ++i) {
        const int step = fromEquator ? rings - i : i;
        const float theta = 0.5f * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(rings);
        // Exact at the equator, so that the two caps of a capsule without a straight part
        // meet there.
        const float radial = step == rings ? 1.0f : std::sin(theta);
        const float vertical = step == rings ? 0.0f : std::cos(theta) * up;
        profile.push_back({radius * radial, centreY + radius * vertical, radial, vertical});
    }
}

}  // namespace

MeshData MakeBox(const Vector3& size) {
    RequirePositive(size.x, "size.x");
    RequirePositive(size.y, "size.y");
    RequirePositive(size.z, "size.z");
    const Vector3 half = size * 0.5f;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            // u and v span the face with cross(u, v) = normal, so the corners below wind
            // with the face's front outwards.
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = glm::cross(normal, u);
            const Vector3 centre = normal * half;
            const Vector3 du = u * half, dv = v * half;
            const uint32_t first = VertexCount(mesh);
            AddVertex(mesh, centre - du - dv, normal);
            AddVertex(mesh, centre + du - dv, normal);
            AddVertex(mesh, centre + du + dv, normal);
            AddVertex(mesh, centre - du + dv, normal);
            AddTriangle(mesh, first, first + 1, first + 2);
            AddTriangle(mesh, first, first + 2, first + 3);
        }
    }
    return mesh;
}

MeshData MakeSphere(float radius, int segments, int rings) {
    RequirePositive(radius, "radius");
    RequireAtLeast(segments, 3, "segments");
    RequireAtLeast(rings, 2, "rings");
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(rings);
        const float radial = i == rings ? 0.0f : std::sin(theta);
        const float vertical = std::cos(theta);
        profile.push_back({radius * radial, radius * vertical, radial, vertical});
    }
    return Lathe(profile, segments);
}

MeshData MakeCylinder(float radius, float height, int segments) {
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    RequireAtLeast(segments, 3, "segments");
    const float top = height * 0.5f, bottom = -height * 0.5f;
    return Lathe({{0, top, 0, 1},
                  {radius, top, 0, 1},
                  {radius, top, 1, 0},
                  {radius, bottom, 1, 0},
                  {radius, bottom, 0, -1},
                  {0, bottom, 0, -1}},
                 segments);
}

MeshData MakeCone(float radius, float height, int segments) {
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    RequireAtLeast(segments, 3, "segments");
    const float top = height * 0.5f, bottom = -height * 0.5f;
    // The slope's outward normal is perpendicular to the line from the apex to the rim.
    const float length = std::hypot(height, radius);
    const float nr = height / length, ny = radius / length;
    return Lathe({{0, top, nr, ny}, {radius, bottom, nr, ny}, {radius, bottom, 0, -1}, {0, bottom, 0, -1}},
                 segments);
}

MeshData MakeCapsule(float radius, float height, int segments, int capRings) {
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    RequireAtLeast(segments, 3, "segments");
    RequireAtLeast(capRings, 1, "capRings");
    if (height < 2.0f * radius) {
        throw std::invalid_argument("height of a capsule must be at least twice its radius, got height " +
                                    std::to_string(height) + " and radius " + std::to_string(radius) + ".");
    }
    const float straight = (height - 2.0f * radius) * 0.5f;
    // The two equators bound the straight part; when there is none they meet, and the
    // lathe draws nothing between them.
    std::vector<ProfilePoint> profile;
    AddQuarterCircle(profile, radius, straight, 1.0f, capRings, false);
    AddQuarterCircle(profile, radius, -straight, -1.0f, capRings, true);
    return Lathe(profile, segments);
}

MeshData MakePlane(float width, float depth, int subdivisions) {
    RequirePositive(width, "width");
    RequirePositive(depth, "depth");
    RequireAtLeast(subdivisions, 1, "subdivisions");
    MeshData mesh;
    const auto n = static_cast<uint32_t>(subdivisions);
    for (uint32_t i = 0; i <= n; ++i) {
        for (uint32_t k = 0; k <= n; ++k) {
            const float x = (static_cast<float>(i) / static_cast<float>(n) - 0.5f) * width;
            const float z = (static_cast<float>(k) / static_cast<float>(n) - 0.5f) * depth;
            AddVertex(mesh, {x, 0, z}, {0, 1, 0});
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t a = i * (n + 1) + k, b = a + 1, d = a + n + 1, c = d + 1;
            AddTriangle(mesh, a, b, c);
            AddTriangle(mesh, a, c, d);
        }
    }
    return mesh;
}

MeshData MakeTube(const std::vector<Vector3>& path, float radius, int segments, bool capped) {
    RequirePositive(radius, "radius");
    RequireAtLeast(segments, 3, "segments");
    RequireAtLeast(static_cast<int>(path.size()), 2, "path points");
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (glm::length(path[i + 1] - path[i]) < 1e-6f) {
            throw std::invalid_argument("path points " + std::to_string(i) + " and " + std::to_string(i + 1) +
                                        " lie on top of each other.");
        }
    }
    // Each ring's frame is carried along from the previous one (parallel transport), so
    // the tube does not twist where the path turns.
    const size_t count = path.size();
    std::vector<Vector3> tangents(count);
    for (size_t i = 0; i < count; ++i) {
        const Vector3 ahead = path[std::min(i + 1, count - 1)];
        const Vector3 behind = path[i == 0 ? 0 : i - 1];
        tangents[i] = glm::normalize(ahead - behind);
    }
    MeshData mesh;
    const auto columns = static_cast<uint32_t>(segments);
    Vector3 normal{0, 1, 0};
    for (size_t i = 0; i < count; ++i) {
        // The first ring starts from up (or from x on a vertical path); each next one
        // keeps the previous normal, turned only as far as its tangent turned.
        if (i == 0 && std::abs(tangents[0].y) >= 0.9f) normal = {1, 0, 0};
        normal = glm::normalize(normal - tangents[i] * glm::dot(normal, tangents[i]));
        const Vector3 binormal = glm::cross(tangents[i], normal);
        for (int j = 0; j < segments; ++j) {
            const float angle = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 out = std::cos(angle) * normal + std::sin(angle) * binormal;
            AddVertex(mesh, path[i] + out * radius, out);
        }
    }
    for (uint32_t k = 0; k + 1 < count; ++k) {
        for (uint32_t j = 0; j < columns; ++j) {
            const uint32_t next = (j + 1) % columns;
            const uint32_t a = k * columns + j, b = k * columns + next;
            const uint32_t c = b + columns, d = a + columns;
            AddTriangle(mesh, a, b, c);
            AddTriangle(mesh, a, c, d);
        }
    }
    if (capped) {
        for (const bool atEnd : {false, true}) {
            const size_t ring = atEnd ? count - 1 : 0;
            const Vector3 facing = atEnd ? tangents[ring] : -tangents[ring];
            const auto firstOfRing = static_cast<uint32_t>(ring) * columns;
            const uint32_t rim = VertexCount(mesh);
            for (uint32_t j = 0; j < columns; ++j) AddVertex(mesh, mesh.positions[firstOfRing + j], facing);
            const uint32_t centre = VertexCount(mesh);
            AddVertex(mesh, path[ring], facing);
            for (uint32_t j = 0; j < columns; ++j) {
                const uint32_t next = (j + 1) % columns;
                if (atEnd) AddTriangle(mesh, centre, rim + j, rim + next);
                else AddTriangle(mesh, centre, rim + next, rim + j);
            }
        }
    }
    return mesh;
}

void FlipFaces(MeshData& mesh) {
    for (auto& normal : mesh.normals) normal = -normal;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

void Paint(MeshData& mesh, const Color& color) { mesh.colors.assign(mesh.positions.size(), color); }

void AppendMesh(MeshData& into, const MeshData& part, const Matrix4& transform, const Color& color) {
    // Both meshes keep one normal and one colour per vertex, so the merged one can too.
    if (into.normals.size() != into.positions.size() || into.colors.size() != into.positions.size()) {
        throw std::invalid_argument("into must have a normal and a colour for every vertex.");
    }
    const uint32_t base = VertexCount(into);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(Vector3(transform * Vector4(part.positions[i], 1.0f)));
        const Vector3 normal = i < part.normals.size() ? part.normals[i] : Vector3{0, 1, 0};
        into.normals.push_back(glm::normalize(normalMatrix * normal));
        into.colors.push_back(Multiply(i < part.colors.size() ? part.colors[i] : Color{}, color));
    }
    for (uint32_t index : part.indices) into.indices.push_back(base + index);
    // A mirroring transform turns the part inside out; wind it back.
    if (glm::determinant(glm::mat3(transform)) < 0) {
        for (size_t i = into.indices.size() - part.indices.size(); i + 2 < into.indices.size(); i += 3) {
            std::swap(into.indices[i + 1], into.indices[i + 2]);
        }
    }
}

}  // namespace engine
