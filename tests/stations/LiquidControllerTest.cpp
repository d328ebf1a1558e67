/*
 * Feeds pieces of food to a LiquidController by hand and checks the mixed colour, the fill, the
 * pour events and the values that reach renderers and particles. Activate comes before the pieces,
 * and the enter and exit calls then stand in for the trigger zone. The pieces are not children of
 * the jug, so they outlive it. The list of cuttables and the cuttables' destroy event are shared
 * by all tests, so the list is cleared in SetUp. After destroying a node, a test runs a Step
 * before it goes on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "stations/liquid/LiquidController.h"
#include "stations/liquid/Wobble.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

// Compares with a tolerance because mixes are float quotients such as 2/3. Nothing is clamped, so
// an alpha above 1 can be checked too.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class LiquidControllerTest : public EngineTest {
protected:
    void SetUp() override { CuttablesController::Clear(); }

    /// A loose piece with no mesh, so that every piece has the same volume.
    Collider& Piece(Color color, float transparency = 0, float weight = 1, bool kinematic = false) {
        Node& node = Node::Create("Piece", nullptr);
        node.SetPosition({0, 5, 0});
        node.Add<Rigidbody>().SetKinematic(kinematic);
        Collider& collider = node.Add<SphereCollider>();
        node.Add<Cuttable>([&](Cuttable& piece) {
            piece.liquidColor = color;
            piece.liquidTransparency = transparency;
            piece.liquidWeight = weight;
        });
        return collider;
    }

    // Builds a jug whose root carries the controller and is also its cylinder, with one child as
    // the trigger zone and another as the surface pivot. The fill range ends at 0.2, below the
    // column height of 0.3, so a test that needs more has to widen it.
    LiquidController& Liquid(Color defaultColor = Color::White()) {
        Node& root = Node::Create("Jug");
        Node& zone = root.AddChild("Zone");
        TriggerHandler& handler = zone.Add<TriggerHandler>();
        Node& pivot = root.AddChild("Surface");
        return root.Add<LiquidController>([&](LiquidController& liquid) {
            liquid.defaultColor = defaultColor;
            liquid.liquidTriggerHandler = &handler;
            liquid.rotateTransform = &pivot;
            liquid.cylinderTransform = &root;
            liquid.maxFillAmount = {0, 0.2f};
            liquid.cylinderHeight = 0.3f;
            liquid.cylinderRadius = 0.1f;
        });
    }
};

TEST_F(LiquidControllerTest, PiecesMixByVolumeTimesWeight) {
    // Green has an alpha of 2, which shows that alpha is averaged like the other channels and not
    // cut at 1.
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 2};
    struct Case {
        std::string name;
        std::vector<std::tuple<Color, float, float>> pieces;  // colour, transparency, weight
        Color color;
        float transparency;
    };
    // All pieces have the same volume, so each expected value is the sum of value times weight,
    // divided by the total weight. For three to one, alpha is (3 * 1 + 1 * 2) / 4 = 1.25 and
    // transparency is (3 * 0 + 1 * 1) / 4 = 0.25. In the last row the total weight is zero, so
    // there is nothing to divide by and the default colour stays.
    const std::vector<Case> cases{
        {"red and blue", {{red, 0.2f, 1}, {blue, 0.6f, 1}}, {0.5f, 0, 0.5f, 1}, 0.4f},
        {"a weightless third adds nothing", {{red, 0.2f, 1}, {blue, 0.6f, 1}, {green, 1, 0}}, {0.5f, 0, 0.5f, 1}, 0.4f},
        {"weight three to one", {{red, 0, 3}, {green, 1, 1}}, {0.75f, 0.25f, 0, 1.25f}, 0.25f},
        {"nothing weighed keeps the start", {{red, 0.5f, 0}}, Color::White(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiquidController& liquid = Liquid();
        liquid.Activate();
        for (const auto& [color, transparency, weight] : c.pieces) {
            liquid.IngredientEntered(Piece(color, transparency, weight));
        }
        // A piece without weight is still listed, though it adds nothing to the colour.
        EXPECT_EQ(liquid.Cuttables().size(), c.pieces.size());
        ExpectColor(liquid.LiquidColor(), c.color);
        EXPECT_NEAR(liquid.LiquidTransparency(), c.transparency, 1e-4f);
        EXPECT_TRUE(std::isfinite(liquid.LiquidColor().r));
        liquid.GetNode().Destroy();
        Step();
    }
}

TEST_F(LiquidControllerTest, OnlyLooseCuttablePiecesMixAndAReturningPieceMixesAgain) {
    LiquidController& liquid = Liquid();
    liquid.Activate();
    std::vector<Cuttable*> heard;
    liquid.onIngredientEntered.Add(Owner::Nobody(), [&](Cuttable* piece) { heard.push_back(piece); });

    Collider& red = Piece({1, 0, 0, 1});
    Collider& blue = Piece({0, 0, 1, 1});
    liquid.IngredientEntered(Piece({0, 1, 0, 1}, 0, 1, /*kinematic=*/true));
    Node& plain = Node::Create("Plain");
    plain.Add<Rigidbody>();
    liquid.IngredientEntered(plain.Add<SphereCollider>());
    EXPECT_TRUE(liquid.Cuttables().empty()) << "a kinematic piece and a body without a cuttable are ignored";

    liquid.IngredientEntered(red);
    // Red is still listed from the line above, so this second entry neither mixes nor raises the
    // event.
    liquid.IngredientEntered(red);
    liquid.IngredientEntered(blue);
    EXPECT_EQ(heard.size(), 2u) << "a listed piece is not mixed twice while it stays";
    liquid.IngredientExited(red);
    EXPECT_EQ(liquid.Cuttables().size(), 1u);
    ExpectColor(liquid.LiquidColor(), {0.5f, 0, 0.5f, 1});  // leaving keeps the mix
    liquid.IngredientEntered(red);
    ExpectColor(liquid.LiquidColor(), {2.0f / 3, 0, 1.0f / 3, 1});  // falling back in mixes it again
    // There is one entry for each mixing, not for each piece: red, blue and red again. Leaving
    // removes the piece from Cuttables but keeps its entry here, which is why red now weighs 2/3.
    EXPECT_EQ(liquid.ColorInfos().size(), 3u);

    // Red and blue are both listed at this point, so one must remain once blue is gone.
    blue.GetNode().Destroy();
    Step();
    EXPECT_EQ(liquid.Cuttables().size(), 1u) << "a destroyed piece leaves the list";
}

TEST_F(LiquidControllerTest, TheZoneIsOnOnlyWhileMixing) {
    LiquidController& liquid = Liquid();
    Node& zone = liquid.liquidTriggerHandler->GetNode();
    // The zone has to be off before the first Activate as well, not just after a Deactivate.
    EXPECT_FALSE(zone.ActiveSelf());
    liquid.Activate();
    EXPECT_TRUE(zone.ActiveSelf());
    EXPECT_TRUE(liquid.liquidTriggerHandler->onIngredientEnteredEvent.HasListeners());
    liquid.Deactivate();
    EXPECT_FALSE(zone.ActiveSelf());
    // The node's state and the subscription are checked apart, because switching the node off
    // would not by itself remove the listener.
    EXPECT_FALSE(liquid.liquidTriggerHandler->onIngredientEnteredEvent.HasListeners());
}

TEST_F(LiquidControllerTest, ALiquidDestroyedWhileMixingLeavesThePiecesEvents) {
    // The event is static and may already have listeners, so the end state is compared with this
    // value and not with false.
    const bool before = Cuttable::OnDestroyEvent.HasListeners();
    LiquidController& liquid = Liquid();
    liquid.Activate();
    liquid.IngredientEntered(Piece({1, 0, 0, 1}));
    EXPECT_TRUE(Cuttable::OnDestroyEvent.HasListeners());
    liquid.GetNode().Destroy();
    Step();
    EXPECT_EQ(Cuttable::OnDestroyEvent.HasListeners(), before);
    // The pieces die after it; nothing may reach the dead liquid.
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        // A Ref in the shared list can be empty, so it is tested before use.
        if (piece) piece->GetNode().Destroy();
    }
    Step();
}

TEST_F(LiquidControllerTest, TheFillStaysInItsRangeAndReachesTheWobbles) {
    LiquidController& liquid = Liquid();
    Wobble& wobble = liquid.GetNode().AddChild("Mesh").Add<Wobble>();
    liquid.wobbles.emplace_back(&wobble);
    // The range is 0 to 0.2, so 0.5 is stored as 0.2 and -1 as 0, while 0.15 passes unchanged. The
    // wobble must receive the stored value, not the raw one.
    for (auto [value, stored] : {std::pair{0.5f, 0.2f}, {-1.0f, 0.0f}, {0.15f, 0.15f}}) {
        liquid.SetFillAmount(value);
        EXPECT_FLOAT_EQ(liquid.FillAmount(), stored);
        EXPECT_FLOAT_EQ(wobble.FillAmount(), stored);
    }
}

TEST_F(LiquidControllerTest, TheColumnPoursWhenTheRimDropsBelowTheSurface) {
    struct Case {
        float tilt;
        bool starts, finishes;
    };
    // Fill 0.1, height 0.3, radius 0.1: the rim reaches the surface between 60 and 75 degrees.
    for (const Case c : {Case{0, false, false}, Case{60, false, false}, Case{75, true, false}, Case{90, true, true}}) {
        SCOPED_TRACE(c.tilt);
        LiquidController& liquid = Liquid();
        liquid.maxFillAmount = {0, 1};
        liquid.SetFillAmount(0.1f);
        // The jug stands away from the origin and is turned by 30 degrees about the vertical, so a
        // result that relied on world axes or on the origin would fail.
        liquid.GetNode().SetPosition({2, 1, -3});
        liquid.GetNode().SetEulerAngles({0, 30, c.tilt});
        std::vector<std::string> heard;
        liquid.onUnloadStart.Add(Owner::Nobody(), [&] { heard.push_back("start"); });
        liquid.onUnloadFinish.Add(Owner::Nobody(), [&] { heard.push_back("finish"); });
        liquid.UpdateLiquid();
        // The second update must not raise the events again, since the recorded list is compared
        // exactly.
        liquid.UpdateLiquid();
        std::vector<std::string> expected;
        if (c.starts) expected.push_back("start");
        if (c.finishes) expected.push_back("finish");
        EXPECT_EQ(heard, expected) << "each at most once, start first";
        // The angle is the lean from upright alone; the turn of 30 degrees does not enter it.
        EXPECT_NEAR(liquid.RotateAngle(), c.tilt, 1e-3f);
        const Node& pivot = *liquid.rotateTransform;
        if (!c.starts) {
            // Until pouring starts, the pivot sits on the jug's own axis at the fill height, yet
            // its up direction stays vertical in the world however far the jug leans.
            const Vector3 surface = liquid.GetNode().Position() + liquid.GetNode().Up() * 0.1f;
            EXPECT_LT((pivot.Position() - surface).Magnitude(), 1e-4f);
            EXPECT_NEAR(Angle(pivot.Up(), Vector3::Up()), 0, 1e-3f);
        } else {
            EXPECT_LT(pivot.Position().y, liquid.GetNode().Position().y + 0.1f) << "at the rim's lowest point";
        }
        liquid.GetNode().Destroy();
        Step();
    }
}

TEST_F(LiquidControllerTest, ColoursReachTheRenderersAndTheParticlesGetFullAlpha) {
    LiquidController& liquid = Liquid();
    Node& mesh = liquid.GetNode().AddChild("Mesh");
    // The renderer must be added before the second controller, which gathers renderers when it is
    // created. The first controller already existed by then, so it is used just for the particle
    // half.
    MeshRenderer& renderer = mesh.Add<MeshRenderer>();
    LiquidController& fresh = mesh.Add<LiquidController>();  // collects the renderer at its creation
    fresh.SetColor({0.2f, 0.4f, 0.6f, 1.5f});
    fresh.SetTransparency(0.3f);
    ExpectColor(renderer.properties.GetColor("_TintColor"), {0.2f, 0.4f, 0.6f, 1.5f});
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat("_Transparency"), 0.3f);

    Node& effect = Node::Create("Stream");
    ParticleSystem& outer = effect.Add<ParticleSystem>();
    ParticleSystem& inner = effect.AddChild("Drops").Add<ParticleSystem>();
    // Only the outer system is passed in, but the nested one must be coloured too. The alpha of
    // 0.2 is replaced by 1, and the see-through part travels separately as the transparency of
    // 0.7.
    liquid.SetParticleColor(&outer, {1, 0.5f, 0, 0.2f}, 0.7f);
    for (ParticleSystem* system : {&outer, &inner}) {
        ExpectColor(system->properties.GetColor("_TintColor"), {1, 0.5f, 0, 1});
        EXPECT_FLOAT_EQ(system->properties.GetFloat("_Transparency"), 0.7f);
    }
}

}  // namespace
}  // namespace julienne
