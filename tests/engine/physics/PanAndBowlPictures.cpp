// Pictures of the pan-and-bowl scene, for looking at it: set JULIENNE_SHOTS to a folder to save them.

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

/// A box with a flat normal on each face.
MeshPtr BoxMesh(Vector3 size) {
    Mesh mesh;
    const Vector3 half = size * 0.5f;
    // Each face gets four vertices of its own, 24 in all, because a corner shared by three faces
    // could carry only one normal.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal;
            normal[axis] = side;
            Vector3 u, v;
            // u and v are the next two axes in cyclic order, so Cross(u, v) points along the
            // positive axis whichever axis it is.
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const int first = mesh.VertexCount();
            for (const auto& [a, b] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
                // For a size of {2, 4, 6}, half is {1, 2, 3}; on the +x face the corner (-1, -1)
                // is (1, -1, -1) * half = (1, -2, -3).
                mesh.vertices.push_back((normal + u * static_cast<float>(a) + v * static_cast<float>(b)) * half);
                mesh.normals.push_back(normal);
            }
            // Faces point along Cross(second - first, third - first).
            constexpr int along[] = {0, 1, 2, 0, 2, 3}, against[] = {0, 2, 1, 0, 3, 2};
            // True for the three faces on the negative side, whose corners run the other way round
            // as seen from outside.
            const bool flip = Dot(Cross(u, v), normal) < 0;
            for (const int i : flip ? against : along) mesh.triangles.push_back(first + i);
        }
    }
    return Share(std::move(mesh));
}

/// The hull, one flat-shaded triangle at a time.
MeshPtr HullMesh(const ConvexCollider& hull) {
    Mesh mesh;
    const std::vector<Vector3>& points = hull.HullPoints();
    const std::vector<int>& triangles = hull.HullTriangles();
    // Adding 2 to t, rather than taking 2 from the unsigned size, keeps an empty list from
    // wrapping round to a huge bound.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 a = points[triangles[t]], b = points[triangles[t + 1]], c = points[triangles[t + 2]];
        const Vector3 normal = Cross(b - a, c - a).Normalized();
        for (const Vector3& p : {a, b, c}) {
            mesh.vertices.push_back(p);
            mesh.normals.push_back(normal);
            // The vertex has just been added, so its index is the count less one.
            mesh.triangles.push_back(mesh.VertexCount() - 1);
        }
    }
    return Share(std::move(mesh));
}

class PanAndBowlPictures : public EngineTest {};

TEST_F(PanAndBowlPictures, SavedWhenAsked) {
    const char* folder = std::getenv("JULIENNE_SHOTS");
    if (!folder) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder";
    PanAndBowlScene scene;
    const MaterialPtr wood = Material::Create("lit", Color::Hex(0xC89B6D));
    const MaterialPtr steel = Material::Create("lit", Color::Hex(0x8E9AA6));
    const MaterialPtr bowl = Material::Create("lit", Color::Hex(0xE8F1F2));
    const MaterialPtr tomato = Material::Create("lit", Color::Hex(0xE04B3A));
    for (BoxCollider* box : Node::FindAllInScene<BoxCollider>()) {
        const std::string& name = box->GetNode().Name();
        // The bowl's base is drawn a little proud of the floor, whose top it shares.
        const bool isFlush = name != "Floor" && box->GetNode().Position().y < 0;
        // The mesh is centred on its node, so 0.1 more height lifts the top by 0.05 and lowers the
        // bottom as much. Only the drawn box grows; the collider keeps its size.
        MeshRenderer::AddTo(box->GetNode(), BoxMesh(box->Size() + Vector3{0, isFlush ? 0.1f : 0.0f, 0}),
                            name == "Floor" ? wood : (name == "PanWall" ? steel : bowl));
    }
    for (Rigidbody* piece : scene.pieces) {
        // Drawn from the collider's own hull, so the picture shows the shape that physics uses.
        MeshRenderer::AddTo(piece->GetNode(), HullMesh(*piece->GetNode().Get<ConvexCollider>()), tomato);
    }
    // Along the pan's path, so that pan and bowl stack up the portrait picture.
    Node& camera = Node::Create("Camera").SetLocalPosition({-34, 62, -30});
    camera.LookAt({19, 2, 0});
    camera.Add<Camera>([](Camera& c) { c.fieldOfView = 50; });
    Node::Create("Light").Add<Light>();

    RenderSystem* renderer = OffscreenRenderer();
    ASSERT_TRUE(renderer);
    // The times must ascend: one scene plays on through all of them, and each picture is taken at
    // the first frame that reaches its time.
    for (const double at : {1.4, 1.95, 4.5, 7.0, 8.5, 14.0}) {
        while (Time::Now() < at) Step();
        renderer->Draw(540, 960);
        // Padding to four characters turns 1.4 into 01.4, so that the files sort by time next to
        // 14.0.
        const std::string path = fmt::format("{}/pan_and_bowl_{:04.1f}s.png", folder, at);
        EXPECT_TRUE(renderer->ReadPixels().SavePng(path)) << path;
    }
}

}  // namespace
}  // namespace julienne
