#include <gtest/gtest.h>

#include <random>

#include "content/foods/FoodModel.h"
#include "cutting/FleshUvMapper.h"
#include "cutting/MeshChecks.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"

namespace julienne::Cleavix {
namespace {

/// A uv lies in a picture, give or take rounding.
bool IsIn(const Rect& picture, Vector2 uv) {
    constexpr float kSlack = 1e-5f;
    return uv.x >= picture.x - kSlack && uv.x <= picture.x + picture.width + kSlack && uv.y >= picture.y - kSlack &&
           uv.y <= picture.y + picture.height + kSlack;
}

/// The area of the triangles whose corners all have the normal `outward`, and the part of it that faces the other way.
struct CapArea {
    float total = 0;
    float backward = 0;
};

CapArea CapAreaOf(const Mesh& mesh, Vector3 outward) {
    CapArea area;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (!(mesh.normals[a] == outward && mesh.normals[b] == outward && mesh.normals[c] == outward)) continue;
        const Vector3 face = Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        area.total += face.Magnitude() / 2;
        if (Dot(face, outward) < 0) area.backward += face.Magnitude() / 2;
    }
    return area;
}

/// Cuts every food along seeded random planes, and the bigger piece again and again, as a player chops.
TEST(FoodCuts, EveryPieceIsClosedKeepsTheVolumeAndShowsTheFlesh) {
    constexpr int kPlanesPerFood = 6;
    constexpr int kRecuts = 3;
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> share(-0.4f, 0.4f), direction(-1, 1);
    int cuts = 0, refused = 0, saladCuts = 0, saladCapsSpilling = 0;
    for (const content::Food& food : content::AllFoods()) {
        SCOPED_TRACE(static_cast<int>(food.type));
        const content::FoodModel& model = content::FoodModel::Of(food);
        FleshUvMapper flesh;
        model.Configure(flesh);
        const SolidColorMapper colors;
        const auto isFlesh = [&](Vector2 uv) {
            return IsIn(flesh.across, uv) || IsIn(flesh.along, uv) || IsIn(flesh.shallow, uv);
        };
        // Its crinkled leaves pass through themselves, so a loop of a cut may cross itself, and no cap can then face
        // out everywhere.
        const bool isSalad = food.type == IngredientType::Salad;

        for (int plane = 0; plane < kPlanesPerFood; ++plane) {
            std::unique_ptr<IHull> hull = std::make_unique<FastHull>(*model.mesh);
            MeshPtr whole = model.mesh;
            for (int recut = 0; recut <= kRecuts; ++recut) {
                SCOPED_TRACE(recut);
                const Bounds bounds = whole->GetBounds();
                const Vector3 point =
                    bounds.center + bounds.size * Vector3(share(random), share(random), share(random));
                const Vector3 normal(direction(random), direction(random), direction(random));
                SplitResult split = hull->Split(point, normal, true, &flesh, &colors);
                ++cuts;
                if (split.resultA->IsEmpty() || split.resultB->IsEmpty()) {
                    ++refused;
                    break;
                }
                const MeshPtr a = split.resultA->GetMesh(), b = split.resultB->GetMesh();
                const Vector3 outward = normal.Normalized();
                for (const MeshPtr& half : {a, b}) {
                    ASSERT_TRUE(IsClosed(*half));
                    ASSERT_TRUE(IsFinite(*half));
                    EXPECT_GT(half->Volume(), 0);
                    const CapArea cap = CapAreaOf(*half, half == a ? -outward : outward);
                    EXPECT_GT(cap.total, 0);
                    if (!isSalad) {
                        EXPECT_LT(cap.backward, 1e-4f * cap.total);
                    }
                    if (isSalad && half == b) {
                        ++saladCuts;
                        saladCapsSpilling += cap.backward > 1e-4f * cap.total;
                    }
                }
                EXPECT_NEAR((a->Volume() + b->Volume()) / whole->Volume(), 1, 1e-3f);

                // The cap's corners come last; their uvs show the flesh.
                for (int i = b->VertexCount() - 1; i >= 0 && b->normals[i] == outward; --i) {
                    EXPECT_TRUE(isFlesh(b->uv[i])) << b->uv[i].x << ", " << b->uv[i].y;
                }

                const bool keepA = a->Volume() > b->Volume();
                whole = keepA ? a : b;
                hull = std::move(keepA ? split.resultA : split.resultB);
            }
        }
    }
    // Planes inside the middle 80% of the bounds may still miss a thin or hollow food now and then.
    EXPECT_LT(refused, cuts / 10);
    // Where a loop crosses itself, a sliver of the cap faces inwards; it stays rare.
    EXPECT_LE(saladCapsSpilling, saladCuts / 2);
    std::printf("%d cuts, %d refused; salad caps with inward parts: %d of %d\n", cuts, refused, saladCapsSpilling,
                saladCuts);
}

}  // namespace
}  // namespace julienne::Cleavix
