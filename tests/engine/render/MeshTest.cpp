/*
 * Checks that meshes survive being stored, that damaged bytes are refused, and that appending
 * under a matrix keeps surfaces facing outwards. The meshes are made of boxes and need no scene.
 */
#include <gtest/gtest.h>

#include "support/Shapes.h"

namespace kerbside {
namespace {

TEST(Mesh, SurvivesStorageWithShortAndLongIndices) {
    const auto box = BoxMesh({1, 2, 3}, {1, 0.5f, 0}, Glow::AtNight);
    // A box with four vertices for each face has 24, so 3000 of them make 72,000, more than a
    // 16-bit index can address. Zero copies cover the empty mesh.
    for (const int copies : {0, 1, 3000}) {
        Mesh mesh;
        for (int i = 0; i < copies; ++i) mesh.Append(*box);
        const auto read = Mesh::Deserialize(mesh.Serialize());
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->Vertices() == mesh.Vertices() && read->Indices() == mesh.Indices());
    }
}

TEST(Mesh, DamagedBytesAreRefused) {
    const std::string good = BoxMesh(Vec3{1})->Serialize();
    const std::string cut = good.substr(0, good.size() - 1);
    // The third text has the right length but a different last byte, so comparing lengths is not
    // enough to refuse it.
    for (const std::string& bad : {std::string(), cut, cut + '\x7f', good + ' '}) EXPECT_FALSE(Mesh::Deserialize(bad));
}

TEST(Mesh, AMirroredAndShearedCopyStillFacesOutwards) {
    Mesh mesh;
    // Scaling x by -3 after the rotation both shears and mirrors the box. Mirroring reverses the
    // winding, so the corner order must be swapped, and shearing means that normals cannot simply
    // be turned by the same matrix.
    mesh.Append(*BoxMesh(Vec3{1}), ComposeMatrix(Vec3{0}, kNoRotation, {-3, 1, 1}) *
                                       ComposeMatrix(Vec3{0}, FromEuler({0, 30, 20}), Vec3{1}));
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The box is centred on the origin, so an outward front points the same way as its
        // corners.
        EXPECT_GT(glm::dot(front, corner(0).position), 0);
        EXPECT_LT(AngleBetween(front, corner(0).Normal()), 1);
    }
}

}  // namespace
}  // namespace kerbside
