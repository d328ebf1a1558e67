#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace julienne {
namespace {

TEST(MeshTest, ASharedMeshHoldsNoSpareRoomInItsArrays) {
    // Filled a vertex at a time, as models and cut pieces are: the arrays grow to about twice what they hold.
    Mesh mesh;
    for (int i = 0; i < 1000; ++i) {
        mesh.vertices.push_back({static_cast<float>(i), 0, 0});
        mesh.normals.push_back(Vector3::Up());
        mesh.colors.push_back({});
        mesh.uv.push_back({});
        mesh.tangents.push_back({});
        mesh.triangles.insert(mesh.triangles.end(), {0, 0, 0});
    }
    ASSERT_GT(mesh.vertices.capacity(), mesh.vertices.size());
    const MeshPtr shared = Share(std::move(mesh));
    EXPECT_EQ(shared->vertices.capacity(), 1000u);
    EXPECT_EQ(shared->normals.capacity(), 1000u);
    EXPECT_EQ(shared->colors.capacity(), 1000u);
    EXPECT_EQ(shared->uv.capacity(), 1000u);
    EXPECT_EQ(shared->tangents.capacity(), 1000u);
    EXPECT_EQ(shared->triangles.capacity(), 3000u);
    EXPECT_EQ(shared->GetBounds().size.x, 999);
}

}  // namespace
}  // namespace julienne
