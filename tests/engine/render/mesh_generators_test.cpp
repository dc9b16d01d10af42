// Generated meshes: counts, unit normals that agree with the winding, and closed solids.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/aabb.h"
#include "engine/render/mesh_generators.h"

namespace {

using engine::MeshData;
using engine::Vector3;

// One row of the parameter table. The mesh comes from a callable, so it is built inside the
// running test and not while the table is being set up.
struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    size_t vertices;
    size_t triangles;
    bool closed;
};

// Positions rounded so that vertices split only for their normals count as one.
std::tuple<long, long, long> Weld(const Vector3& p) {
    // The grid step is 1e-4, so x = 0.5 becomes 5000. Whole numbers compare exactly, as map keys
    // must, even where two generated corners differ in their last float bits.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// The order of checks matters: sizes and index range come first because the triangle loop indexes
// the arrays unchecked. An ASSERT that fails returns from this helper alone, and the calling test
// goes on.
void ExpectWellFormed(const MeshData& mesh) {
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (const auto& normal : mesh.normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
    // The front of every triangle is the side its vertex normals point to.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // With a = (0,0,0), b = (1,0,0), c = (0,1,0) this gives (0,0,1). Its length is twice the
        // triangle's area.
        const Vector3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // A triangle without area has no front, so the dot product below would say nothing about
        // its winding.
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // Left unnormalised, since just the sign of the dot product is used.
        const Vector3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3 << " faces away from its normals";
    }
}

// Closed: every edge between welded positions is used once in each direction.
bool IsClosed(const MeshData& mesh) {
    // An ordered map, because tuples compare with < but have no standard hash.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> directed;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto from = Weld(mesh.positions[mesh.indices[i + static_cast<size_t>(e)]]);
            // The remainder closes the triangle: corners 0 to 1, 1 to 2, then 2 back to 0.
            const auto to = Weld(mesh.positions[mesh.indices[i + static_cast<size_t>((e + 1) % 3)]]);
            ++directed[{from, to}];
        }
    }
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        // Triangles A,B,C and B,A,D share an edge and run along it as A to B and B to A. A border
        // edge has no reverse, while a neighbour wound the wrong way makes one direction count 2.
        if (count != 1 || reverse == directed.end() || reverse->second != 1) return false;
    }
    // A mesh without indices also ends up here; the triangle count in the test rules that out.
    return true;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, HasItsCountsUnitNormalsAndOutwardWinding) {
    const ShapeCase& shape = GetParam();
    const MeshData mesh = shape.make();
    ExpectWellFormed(mesh);
    EXPECT_EQ(mesh.positions.size(), shape.vertices);
    EXPECT_EQ(mesh.triangleCount(), shape.triangles);
    EXPECT_EQ(IsClosed(mesh), shape.closed);
}

// Four points make four rings and three segments. The directions (0,0,1), (1,0,2) and (2,1,1) turn
// at both inner points, the second time out of the xz plane.
const std::vector<Vector3> kBentPath{{0, 0, 0}, {0, 0, 2}, {1, 0, 4}, {3, 1, 5}};

// Counts are left as products that show the structure. The box has 4 corners for each of 6 faces,
// as normals differ there. The sphere's 8 bands would give 2 * 12 * 8 = 192 triangles, less 12 at
// each pole: 168. A tube cap adds its own ring of 8 and a centre, hence 2 * 9 vertices.
INSTANTIATE_TEST_SUITE_P(
    Generators, ShapeTest,
    ::testing::Values(
        ShapeCase{"box", [] { return engine::MakeBox({1, 2, 3}); }, 24, 12, true},
        ShapeCase{"sphere", [] { return engine::MakeSphere(1.5f, 12, 8); }, 9 * 12, 2 * 12 * 7, true},
        ShapeCase{"cylinder", [] { return engine::MakeCylinder(0.5f, 2, 10); }, 6 * 10, 4 * 10, true},
        ShapeCase{"cone", [] { return engine::MakeCone(1, 2, 10); }, 4 * 10, 2 * 10, true},
        ShapeCase{"capsule", [] { return engine::MakeCapsule(0.5f, 3, 8, 3); }, 8 * 8, 2 * 8 + 5 * 2 * 8, true},
        ShapeCase{"round capsule", [] { return engine::MakeCapsule(1, 2, 8, 3); }, 8 * 8, 2 * 8 + 4 * 2 * 8, true},
        ShapeCase{"plane", [] { return engine::MakePlane(4, 2, 3); }, 16, 18, false},
        ShapeCase{"open tube", [] { return engine::MakeTube(kBentPath, 0.5f, 8); }, 4 * 8, 3 * 2 * 8, false},
        ShapeCase{"capped tube", [] { return engine::MakeTube(kBentPath, 0.5f, 8, true); }, 4 * 8 + 2 * 9,
                  3 * 2 * 8 + 2 * 8, true},
        ShapeCase{"tunnel seen from inside",
                  [] {
                      auto mesh = engine::MakeTube(kBentPath, 0.5f, 8, true);
                      // The flipped tube goes through the same checks, so its normals must turn
                      // along with its winding.
                      engine::FlipFaces(mesh);
                      return mesh;
                  },
                  4 * 8 + 2 * 9, 3 * 2 * 8 + 2 * 8, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) {
        std::string name = param.param.name;
        for (char& c : name) {
            // GoogleTest accepts no spaces in parameter names: "open tube" becomes "open_tube".
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST(MeshGenerators, SphereVerticesLieOnItsSurfaceWithRadialNormals) {
    const MeshData sphere = engine::MakeSphere(2, 10, 6);
    for (size_t i = 0; i < sphere.positions.size(); ++i) {
        EXPECT_NEAR(glm::length(sphere.positions[i]), 2.0f, 1e-5f);
        // Dividing by the radius gives the outward unit direction, whose dot product with a unit
        // normal is 1 when the two agree.
        EXPECT_NEAR(glm::dot(sphere.normals[i], sphere.positions[i] / 2.0f), 1.0f, 1e-5f);
    }
}

TEST(MeshGenerators, TubeRingsSurroundTheirPathPoints) {
    const MeshData tube = engine::MakeTube(kBentPath, 0.25f, 6);
    for (size_t point = 0; point < kBentPath.size(); ++point) {
        for (size_t j = 0; j < 6; ++j) {
            // Rings lie one after another in path order, so vertex 3 of point 2 is at index 15.
            // The radius must hold at the bends too.
            EXPECT_NEAR(glm::length(tube.positions[point * 6 + j] - kBentPath[point]), 0.25f, 1e-5f);
        }
    }
}

TEST(MeshGenerators, RejectBadSizesNamingTheArgument) {
    // Each call breaks one rule and its message must contain the paired text. NAN needs a case of
    // its own because a check such as height <= 0 is false for it.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"size.y", [] { engine::MakeBox({1, 0, 1}); }},
        {"radius", [] { engine::MakeSphere(-1); }},
        {"segments", [] { engine::MakeCylinder(1, 1, 2); }},
        {"height", [] { engine::MakeCone(1, NAN); }},
        {"twice its radius", [] { engine::MakeCapsule(1, 1.5f); }},
        {"subdivisions", [] { engine::MakePlane(1, 1, 0); }},
        {"path points", [] { engine::MakeTube({{0, 0, 0}}, 1); }},
        {"lie on top of each other", [] { engine::MakeTube({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1); }},
    };
    for (const auto& [expected, make] : cases) {
        try {
            make();
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error for " << expected;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(MeshGenerators, AppendMeshPlacesTintsAndKeepsMirroredPartsOutward) {
    engine::MeshData model;
    engine::MeshData trunk = engine::MakeCylinder(0.2f, 1, 8);
    engine::Paint(trunk, {0.5f, 0.25f, 0, 1});
    engine::AppendMesh(model, trunk, glm::translate(engine::Matrix4(1.0f), {0, 0.5f, 0}));
    // The scale applies first, then the move. A negative x scale reverses the winding, so the
    // model passes ExpectWellFormed only if AppendMesh turns those triangles round again.
    const engine::Matrix4 mirrored = glm::scale(glm::translate(engine::Matrix4(1.0f), {0, 2, 0}), {-1, 1, 1});
    engine::AppendMesh(model, engine::MakeCone(0.6f, 1.5f, 8), mirrored, {0, 0.5f, 0, 1});

    ExpectWellFormed(model);
    EXPECT_EQ(model.positions.size(), trunk.positions.size() + 4 * 8);
    EXPECT_EQ(model.colors.front(), (engine::Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(model.colors.back(), (engine::Color{0, 0.5f, 0, 1}));
    // The cone is 1.5 high and centred at y = 2, so its tip is at 2 + 0.75.
    EXPECT_NEAR(engine::Aabb::Of(model.positions).max.y, 2.75f, 1e-5f);
}

}  // namespace
