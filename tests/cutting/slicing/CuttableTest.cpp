/*
 * Cuts foods with planes given directly to TryCut, without a knife, and checks the pieces' meshes,
 * bodies, masses and inherited state. Most tests take a food from Spawn, build a plane with
 * Through and split it with Cut, which fills a list with the pieces. Time matters: a food refuses
 * a cut on its first frame, and a source that was cut lives on until the end of the frame. Tests
 * therefore step before a first cut and read the source before the next step. The registry of
 * CuttablesController is shared by the tests, so SetUp clears it.
 */
#include <gtest/gtest.h>

#include "content/cutting/IngredientTemplates.h"
#include "content/foods/FoodModel.h"
#include "content/foods/FoodTable.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/MeshChecks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "stations/grill/Grillable.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// The centre of the solid that a closed mesh encloses, in its own space.
Vector3 Centroid(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6 and
    // centre (a + b + c + 0) / 4. In a closed mesh the parts outside the solid cancel out.
    // Reversed winding flips the sign of both sum and volume, so the centre stays the same. The
    // volume must not be zero, since the sum is divided by it.
    Vector3 sum;
    float volume = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                      c = mesh.vertices[mesh.triangles[i + 2]];
        const float v = Dot(a, Cross(b, c)) / 6;
        volume += v;
        sum += (a + b + c) * (v / 4);
    }
    return sum * (1 / volume);
}

// Needs a MeshRenderer that has a mesh, as neither is checked. The reference does not keep the
// mesh alive, so it is good only while something else holds it.
const Mesh& MeshOf(const Cuttable& cuttable) { return *cuttable.Get<MeshRenderer>()->mesh; }

class CuttableTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterIngredients();
        // Several tests compare the registry's size with an exact number, so foods of an earlier
        // test must not be counted.
        CuttablesController::Clear();
    }

    /// A food resting in the air, turned and scaled, ready to cut.
    Cuttable& Spawn(IngredientType type, Vector3 position = {1, 2, 3}, float scale = 1.2f) {
        Cuttable* food =
            Instantiate<Cuttable>(content::IngredientTemplate(type), position, Quaternion::Euler({10, 35, 0}));
        food->GetNode().SetLocalScale(scale);
        // Without physics the food stays where it was put, so a plane computed now still fits at
        // the cut.
        food->SetIsPhysical(false);
        // These steps take the food past its first frame, on which any cut is refused.
        Step(2);
        return *food;
    }

    // The plane is in world space: the mesh's bounds centre is taken through the node's transform,
    // then moved by `offset` world units along the normal. The normal must have length 1 for the
    // offset to be a true distance.
    static Plane Through(const Cuttable& food, Vector3 normal, float offset = 0) {
        return Plane(normal, food.GetNode().TransformPoint(MeshOf(food).GetBounds().center) + normal * offset);
    }

    // For a unit normal, -normal * distance is the plane's point nearest the origin: normal (1, 0,
    // 0) with distance -3 gives (3, 0, 0).
    static bool Cut(Cuttable& food, const Plane& plane, CuttableList& pieces) {
        return food.TryCut(-plane.normal * plane.distance, plane.normal, Quaternion::Identity(), plane, pieces);
    }
};

TEST_F(CuttableTest, ACutMakesTwoRealPiecesThatFillTheWholeWithBodiesReadyAtOnce) {
    for (IngredientType type : {IngredientType::Tomato, IngredientType::Carrot, IngredientType::Watermelon}) {
        SCOPED_TRACE(EnumName(type));
        Cuttable& food = Spawn(type);
        food.SetIngredientID(41);
        const float scale = food.GetNode().LocalScale().x;
        // Mesh volumes are in the mesh's own space, so the uniform scale counts three times: at
        // 1.2 the factor is 1.728.
        const float whole = MeshOf(food).Volume() * scale * scale * scale;
        // A Ref turns false once its object is gone, which lets the test ask about the source
        // after its destruction, when `food` may no longer be used.
        const Ref<Cuttable> source(&food);
        const Plane plane = Through(food, Vector3(1, 0.2f, 0.1f).Normalized(), 0.1f);

        CuttableList pieces;
        ASSERT_TRUE(Cut(food, plane, pieces));
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_FALSE(food.IsIntact());
        float sum = 0;
        for (size_t i = 0; i < 2; ++i) {
            Cuttable& piece = *pieces[i];
            const Mesh& mesh = MeshOf(piece);
            EXPECT_NE(&mesh, &MeshOf(food));
            EXPECT_TRUE(IsClosed(mesh));
            EXPECT_TRUE(piece.IsPart());
            EXPECT_EQ(piece.IngredientID(), 41);
            // The pieces were made in this frame, so they cannot be cut yet.
            EXPECT_FALSE(piece.CanBeCutted());
            // The piece keeps the source's pivot and pose; its collider is the new mesh's.
            EXPECT_EQ(piece.GetNode().Position(), food.GetNode().Position());
            // The collider is made from the piece's own points and spans it.
            const Bounds shapeBounds = piece.Get<ConvexCollider>()->GetMesh()->GetBounds();
            EXPECT_LT((shapeBounds.Min() - mesh.GetBounds().Min()).Magnitude(), 1e-4f);
            EXPECT_LT((shapeBounds.Max() - mesh.GetBounds().Max()).Magnitude(), 1e-4f);
            sum += mesh.Volume() * scale * scale * scale;
            // The first piece lies where the normal points, and its body's centre is its solid's centre already.
            const Rigidbody& body = *piece.CachedRigidbody();
            const ConvexCollider& collider = *piece.Get<ConvexCollider>();
            // The expected centre comes from the collider's hull, not from the drawn mesh: where
            // the food is hollowed, the convex hull encloses more and its centre differs.
            Mesh shape;
            shape.vertices = collider.HullPoints();
            shape.triangles = collider.HullTriangles();
            const Vector3 centre = piece.GetNode().TransformPoint(Centroid(shape));
            EXPECT_EQ(plane.GetSide(body.WorldCenterOfMass()), i == 0);
            EXPECT_LT((body.WorldCenterOfMass() - centre).Magnitude(), 0.02f * scale);
            // The piece keeps the source's pivot, so a body that still had its centre of mass at
            // the node's origin would fail here.
            EXPECT_GT((body.WorldCenterOfMass() - piece.GetNode().Position()).Magnitude(), 0.2f);
            EXPECT_GE(body.Mass(), food.minMass);
            EXPECT_EQ(plane.GetSide(piece.Center()), i == 0);
        }
        EXPECT_NEAR(sum, whole, whole * 1e-3f);
        // The registry holds the pieces at once; the source itself goes at the end of the frame.
        ASSERT_EQ(CuttablesController::Cuttables().size(), 2u);
        Step();
        EXPECT_FALSE(source);
        ASSERT_EQ(CuttablesController::Cuttables().size(), 2u);
        EXPECT_EQ(CuttablesController::Cuttables()[0], pieces[0]);
        // The next food type expects exactly two registered pieces again, so these have to go, and
        // it takes a step until they are gone.
        for (const Ref<Cuttable>& piece : pieces) piece->GetNode().Destroy();
        Step();
    }
}

TEST_F(CuttableTest, RefusedCutsLeaveTheFoodWholeAndCuttable) {
    Cuttable& food = Spawn(IngredientType::Tomato);
    const Ref<Cuttable> kept(&food);
    const Bounds bounds = MeshOf(food).GetBounds();
    const float scale = food.GetNode().LocalScale().x;
    // Bounds are measured along the mesh's own axes, so their y extent matches the node's up
    // direction and not the world's, as Spawn turns the food.
    const Vector3 up = food.GetNode().Up();
    struct Case {
        const char* name;
        Plane plane;
    };
    // The sliver plane lies half a minSize below the top of the bounds, scaled to world units.
    // With a y extent of 0.5, a minSize of 0.2 and a scale of 1.2, the offset is (0.5 - 0.1) * 1.2
    // = 0.48, which leaves 0.12 under the top at 0.6.
    const Case cases[] = {
        {"a sliver thinner than the thinnest slice",
         Through(food, up, (bounds.Extents().y - food.minSize * 0.5f) * scale)},
        {"a plane that misses", Through(food, up, bounds.size.y * scale * 2)},
        {"no normal at all", Plane{}},
    };
    // Stands in for the last case's plane. The loop picks it by the case's name, so the text there
    // and in the table must stay the same.
    Plane zero;
    zero.normal = Vector3();
    zero.distance = 0;
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        const Plane plane = std::string_view(refused.name) == "no normal at all" ? zero : refused.plane;
        // The list starts with an entry in it, so finding it empty afterwards proves that a
        // refused cut clears it too.
        CuttableList pieces{kept};
        EXPECT_FALSE(Cut(food, plane, pieces));
        EXPECT_TRUE(pieces.empty());
        Step();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(food.IsIntact());
        EXPECT_EQ(CuttablesController::Cuttables().size(), 1u);
    }
    // Still whole, it takes the next good cut.
    CuttableList pieces;
    EXPECT_TRUE(Cut(food, Through(food, up), pieces));
    EXPECT_EQ(pieces.size(), 2u);
}

TEST_F(CuttableTest, NothingIsCutOnItsFirstFrameOrTwiceInOne) {
    Cuttable* fresh = Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Onion));
    CuttableList pieces;
    EXPECT_FALSE(Cut(*fresh, Through(*fresh, Vector3::Right()), pieces));
    // The same food and the same plane are refused before these steps and accepted after them, so
    // only the food's age decides.
    Step(2);
    ASSERT_TRUE(Cut(*fresh, Through(*fresh, Vector3::Right()), pieces));
    CuttableList again;
    // The source still exists in this frame, but it has been split already and must not give a
    // second pair of pieces.
    EXPECT_FALSE(Cut(*fresh, Through(*fresh, Vector3::Forward()), again));
    EXPECT_TRUE(again.empty());
    // The new pieces wait a frame too.
    EXPECT_FALSE(Cut(*pieces[0], Through(*pieces[0], Vector3::Forward()), again));
}

TEST_F(CuttableTest, PiecesCutAgainKeepTheVolumeAndFreeTheirMeshes) {
    Cuttable& food = Spawn(IngredientType::Cucumber, {0, 1, 0}, 1);
    // Thin enough slices for three rounds across its width, whatever the game's own tuning.
    food.minSize = 0.3f;
    const float whole = MeshOf(food).Volume();
    CuttableList live{&food};
    // Weak pointers let the test see when a mesh is freed without keeping it alive itself.
    std::vector<std::weak_ptr<const Mesh>> madeMeshes;
    // Chop each piece across, as the knife does, three rounds deep.
    for (int round = 0; round < 3; ++round) {
        CuttableList next;
        for (const Ref<Cuttable>& piece : live) {
            CuttableList halves;
            // The normal tilts further up each round, from (1, 0, 0.5) to (1, 0.6, 0.5) before
            // normalizing, so the cuts of different rounds are not parallel.
            const Vector3 normal = Vector3(1, 0.3f * round, 0.5f).Normalized();
            if (Cut(*piece, Through(*piece, normal, 0.05f), halves)) {
                for (const Ref<Cuttable>& half : halves) madeMeshes.push_back(half->Get<MeshRenderer>()->mesh);
                next.insert(next.end(), halves.begin(), halves.end());
            } else {
                // A piece that refuses the cut goes on to the next round, otherwise its volume
                // would be missing from the sum.
                next.push_back(piece);
            }
        }
        live = next;
        // Lets the sources that were cut disappear and takes the new pieces past the frame in
        // which they refuse a cut.
        Step(2);
    }
    // Two rounds give at most 4 pieces, so more than 4 shows that the third round cut as well.
    EXPECT_GT(live.size(), 4u);
    float sum = 0;
    for (const Ref<Cuttable>& piece : live) {
        ASSERT_TRUE(piece);
        ASSERT_TRUE(IsClosed(MeshOf(*piece)));
        sum += MeshOf(*piece).Volume();
    }
    EXPECT_NEAR(sum, whole, whole * 1e-3f);
    EXPECT_EQ(CuttablesController::Cuttables().size(), live.size());
    // Meshes of pieces that were cut again went with them; the last ones go with the level's objects.
    int alive = 0;
    for (const auto& mesh : madeMeshes) alive += !mesh.expired();
    // If every cut succeeds, 2 + 4 + 8 = 14 meshes are made and the 8 of the last round are alive.
    // A count above the number of live pieces means that a source's mesh was kept.
    EXPECT_EQ(alive, static_cast<int>(live.size()));
    for (const Ref<Cuttable>& piece : live) piece->GetNode().Destroy();
    Step();
    for (const auto& mesh : madeMeshes) EXPECT_TRUE(mesh.expired());
    EXPECT_TRUE(CuttablesController::Cuttables().empty());
}

TEST_F(CuttableTest, PiecesShareTheMassByBoundsAndTheCutCount) {
    Cuttable& food = Spawn(IngredientType::Carrot, {0, 1, 0}, 1);
    food.CachedRigidbody()->SetMass(6);
    food.maxCuts = 2;
    food.minMass = 1;
    CuttableList pieces;
    // Along the carrot's length a third of the way: bounds volumes of about one third and two thirds.
    const Bounds bounds = MeshOf(food).GetBounds();
    // The plane lies 0.2 of the length ahead of the centre, so the first piece, on the side of the
    // normal, gets about 0.3 of the length and the second 0.7.
    ASSERT_TRUE(Cut(food, Through(food, food.GetNode().Forward(), bounds.size.z * 0.2f), pieces));
    const Vector3 a = MeshOf(*pieces[0]).GetBounds().size, b = MeshOf(*pieces[1]).GetBounds().size;
    const float va = a.x * a.y * a.z, vb = b.x * b.y * b.z;
    // The mass is shared by the volumes of the bounding boxes and then raised to minMass. At
    // shares of 0.3 and 0.7, a mass of 6 gives 1.8 and 4.2; a share below 1 would become 1, so the
    // masses need not add up to 6.
    EXPECT_NEAR(pieces[0]->CachedRigidbody()->Mass(), std::max(1.0f, 6 * va / (va + vb)), 1e-4f);
    EXPECT_NEAR(pieces[1]->CachedRigidbody()->Mass(), std::max(1.0f, 6 * vb / (va + vb)), 1e-4f);
    // Of the two cuts one is spent; the one that is left goes to the first piece and the second
    // gets none.
    EXPECT_EQ(pieces[0]->maxCuts, 1);
    EXPECT_EQ(pieces[1]->maxCuts, 0);
    Cuttable::CutCoefficient() = 1.5f;
    // The cut has used up the source's own count, and 0 stays 0 under any coefficient. Set back to
    // 2, it gives 2 * 1.5 = 3.
    EXPECT_EQ(food.MaxCuts(), 0);
    food.maxCuts = 2;
    EXPECT_EQ(food.MaxCuts(), 3);
    // The coefficient is shared by all foods, so it has to go back to 1 for the tests that follow.
    Cuttable::CutCoefficient() = 1;
}

TEST_F(CuttableTest, APieceWithoutABodyIsCutAndTheJuiceFliesInTheFoodsColour) {
    Cuttable& food = Spawn(IngredientType::Tomato);
    food.CachedRigidbody()->DestroyComponent();
    // The body is only gone after a step, and the cut must find the food without it.
    Step(2);
    CuttableList pieces;
    ASSERT_TRUE(Cut(food, Through(food, Vector3::Right()), pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->CachedRigidbody(), nullptr);
    const Ref<Node> juice(Node::FindInScene(content::JuiceTemplateName(IngredientType::Tomato)));
    ASSERT_TRUE(juice);
    const Ref<ParticleSystem> particles(juice->Get<ParticleSystem>());
    ASSERT_TRUE(particles);
    EXPECT_TRUE(particles->IsAlive());
    // Has to come before the wait, since `food` is destroyed at the end of the frame in which it
    // was cut.
    EXPECT_EQ(particles->settings.colors.front(), food.liquidColor);
    // Once the drops have landed the splash goes back to its pool, or away.
    Wait(1.5f);
    EXPECT_TRUE(!juice || !juice->ActiveInHierarchy());
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

/// A flat sheet has no bounding volume: its halves share the mass as if equal, at the smallest mass, not as NaN.
TEST_F(CuttableTest, HalvesOfAFlatSheetTakeTheSmallestMassNotNaN) {
    Mesh sheet;
    // A grid of 5 by 5 points from -2 to 2 in x and z, all at y = 0. Point (i, j) has index i * 5
    // + j, so the cell at (0, 0) has the corners 0, 1, 5 and 6 and gives the triangles 0, 1, 5 and
    // 1, 6, 5.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) sheet.vertices.push_back({i - 2.0f, 0, j - 2.0f});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const int a = i * 5 + j;
            sheet.triangles.insert(sheet.triangles.end(), {a, a + 1, a + 5, a + 1, a + 6, a + 5});
        }
    sheet.RecalculateNormals();
    sheet.Changed();
    Node& node = Node::Create("Sheet");
    MeshRenderer::AddTo(node, Share(std::move(sheet)));
    node.Add<Rigidbody>([](Rigidbody& body) {
        body.SetMass(5);
        body.SetKinematic(true);
    });
    Cuttable& cuttable = node.Add<Cuttable>([](Cuttable& c) {
        // The sheet is open and encloses nothing, so the cut is left without a filling.
        c.fillCut = false;
        c.minMass = 0.5f;
    });
    Step(2);
    CuttableList pieces;
    // x = 0.5 runs through the middle of a column of cells, so triangles are really split and not
    // just parted along an existing edge.
    ASSERT_TRUE(Cut(cuttable, Plane(Vector3::Right(), {0.5f, 0, 0}), pieces));
    ASSERT_EQ(pieces.size(), 2u);
    // Both boxes have no height and so no volume: sharing by volume would compute 5 * 0 / (0 + 0),
    // which is NaN. Each half is expected at minMass, 0.5.
    for (const Ref<Cuttable>& piece : pieces) EXPECT_EQ(piece->CachedRigidbody()->Mass(), 0.5f);
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(CuttableTest, VolumeIsMeasuredOnceFromTheMeshBoundsOrFallsBack) {
    Cuttable& bare = Node::Create("No mesh").Add<Cuttable>();
    EXPECT_FLOAT_EQ(bare.Volume(), 0.2f);
    MeshRenderer::AddTo(bare.GetNode(), content::FoodModel::Of(*content::FindFood(IngredientType::Kiwi)).mesh);
    // The food has a mesh by now but keeps the first answer, which shows that the volume is not
    // measured again.
    EXPECT_FLOAT_EQ(bare.Volume(), 0.2f);

    Cuttable& food = Spawn(IngredientType::Kiwi, {}, 2);
    // Volume() is that of the scaled bounding box, not of the solid inside it; a scale of 2 makes
    // it 8 times the mesh's own box.
    const Vector3 size = MeshOf(food).GetBounds().size * 2;
    EXPECT_NEAR(food.Volume(), size.x * size.y * size.z, 1e-3f);
    EXPECT_FALSE(food.IsDirty());
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(CuttableTest, BrowningCarriesOverToThePieces) {
    Cuttable& food = Spawn(IngredientType::Steak);
    // Every ingredient can brown; a test food may lack the material and the component.
    MeshRenderer& renderer = *food.Get<MeshRenderer>();
    renderer.material = Material::Create("food");
    Grillable& grill = food.Get<Grillable>() ? *food.Get<Grillable>() : food.GetNode().Add<Grillable>();
    Step(2);
    // Checked before `grill` is used again: if the component did not survive the two steps, the
    // reference would point at nothing.
    ASSERT_NE(food.Get<Grillable>(), nullptr) << "the food's material shows no browning";
    grill.SetGrill(0.6f);
    CuttableList pieces;
    ASSERT_TRUE(Cut(food, Through(food, Vector3::Right()), pieces));
    ASSERT_EQ(pieces.size(), 2u);
    for (const Ref<Cuttable>& piece : pieces) {
        const Grillable* browned = piece->Get<Grillable>();
        ASSERT_NE(browned, nullptr);
        EXPECT_FLOAT_EQ(browned->CurrentGrillPower(), 0.6f);
        // The browning must also be in the piece's own renderer properties right after the cut,
        // with no step in between, or the piece would be drawn raw at first.
        EXPECT_FLOAT_EQ(piece->Get<MeshRenderer>()->properties.GetFloat(Grillable::GrillPowerId()), 0.6f);
    }
}

}  // namespace
}  // namespace julienne
