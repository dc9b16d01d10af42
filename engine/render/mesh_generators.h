#pragma once
// Meshes made in code, so the game needs no model files: boxes, spheres, cylinders,
// cones, capsules, planes and a tube swept along a path (the drill's tunnel). Each comes
// centred on its origin (the plane lies in y = 0, facing up) with unit normals and white
// vertex colours; solids are closed. AppendMesh composes several parts, each with its own
// placement and colour, into one mesh that draws in one call.
//
// Bad sizes or segment counts throw std::invalid_argument naming the argument.

#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

MeshData MakeBox(const Vector3& size);
MeshData MakeSphere(float radius, int segments = 24, int rings = 16);
// Axis along y, from -height/2 to height/2.
MeshData MakeCylinder(float radius, float height, int segments = 24);
// Base at -height/2, apex at height/2.
MeshData MakeCone(float radius, float height, int segments = 24);
// A cylinder with round ends; height is the whole length, at least 2 * radius.
MeshData MakeCapsule(float radius, float height, int segments = 24, int capRings = 8);
// width along x, depth along z, split into subdivisions x subdivisions squares.
MeshData MakePlane(float width, float depth, int subdivisions = 1);
// A round tube through the points of path (at least two, consecutive points apart);
// capped closes both ends.
MeshData MakeTube(const std::vector<Vector3>& path, float radius, int segments = 16, bool capped = false);

// Turns the mesh inside out: the inner wall of a tunnel faces the drill inside it.
void FlipFaces(MeshData& mesh);
// Sets every vertex colour.
void Paint(MeshData& mesh, const Color& color);
// Adds part to into, moved by transform and tinted by color (multiplied with the part's
// own vertex colours).
void AppendMesh(MeshData& into, const MeshData& part, const Matrix4& transform, const Color& color = {});

}  // namespace engine
