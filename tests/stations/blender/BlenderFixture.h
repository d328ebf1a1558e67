/*
 * Builds a level around the real blender stage, so that tests can press, release and watch fruit
 * and liquid move. SetUp registers the templates and creates the ground and the player. Build then
 * creates the level, pairs it with a recipe and drops fruit into the jug. It must run before the
 * jug accessors, which dereference pointers that it sets. The fruit bodies are kept as Refs, which
 * turn empty when a piece is destroyed, so blended pieces can be told from lost ones.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/cutting/IngredientTemplates.h"
#include "content/modelling/Props.h"
#include "content/stations/BlenderTemplates.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "input/PlayerController.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"
#include "stations/blender/Blender.h"
#include "stations/blender/BlenderController.h"
#include "stations/blender/BlenderLevelStage.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/liquid/ILiquidContainer.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

/// A glass that takes a liquid and gives nothing on.
class ReceivingGlass : public TablewareContainer, public ILiquidContainer {
public:
    Ref<julienne::LiquidController> liquid;
    // Finishes at once, so a caller that waits for the callback can go on although nothing was
    // moved.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
    // Dereferences the field directly, so liquid must be set first; BuildReceiver does that while
    // adding the component.
    julienne::LiquidController& GetLiquidController() const override { return *liquid; }
};

/// A container without a liquid.
class ReceivingTray : public TablewareContainer {
public:
    // The tray does not implement ILiquidContainer, so a cast to that interface gives null, which
    // is how it differs from the glass.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
};

/// A level of the real blender stage followed by a glass (or, with `tray`, a container without liquid).
class BlenderTestBase : public LevelTestBase {
protected:
    static constexpr float kGlassRadius = 2.6f;
    static constexpr float kGlassHeight = 8;

    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterIngredients();
        content::RegisterBlender();
        CuttablesController::Clear();
        Template::Register("TestGlassStage", [](Node& root) { BuildReceiver(root, true); });
        Template::Register("TestTrayStage", [](Node& root) { BuildReceiver(root, false); });
        Node& ground = Node::Create("ground");
        // The box is 10 high and centred at -8, so its top is at -3, level with the underside of
        // the worktop.
        ground.SetPosition({0, -8, 0});
        ground.Add<BoxCollider>([](BoxCollider& b) { b.SetSize({400, 10, 400}); });
        player = &Node::Create("player").Add<PlayerController>();
    }

    static void BuildReceiver(Node& root, bool glass) {
        content::AddProp(
            root, "Worktop", content::Cached([] {
                return content::RoundedBox({30, 3, 32}, 0.5f).Move(0, -1.5f, 4).Paint(Color::Hex(0xE9E1D4));
            }),
            Material::Create("lit"));
        // Repeats the size and offset of the visible worktop. A height of 3 centred at -1.5 puts
        // the top at 0, where the holder stands.
        root.AddChild("WorktopCollider", {0, -1.5f, 4}).Add<BoxCollider>([](BoxCollider& b) {
            b.SetSize({30, 3, 32});
        });
        Node& holder = root.AddChild("Holder", {0, 0, 0});
        Node& volume = holder.AddChild("Volume", {0, 4, 0});
        // The trigger spans the glass from 0 to 8. The height 8 and the centre 4 are written out,
        // so both have to follow if kGlassHeight changes.
        volume.Add<BoxCollider>([](BoxCollider& b) {
            b.SetSize({2 * kGlassRadius, 8, 2 * kGlassRadius});
            b.SetTrigger(true);
        });
        auto& trigger = volume.Add<TriggerHandler>();
        // The volume starts switched off and detects nothing until its node is activated.
        volume.SetActive(false);
        Node& anchor = holder.AddChild("Default");
        Node& food = holder.AddChild("Food");
        // The jug's spout goes here: over the glass, a little to the side it leans from.
        Node& spot = holder.AddChild("Spot", {-0.8f, kGlassHeight + 3.5f, 0});
        Node& view = root.AddChild("View", {0, 22, -26}, {30, 0, 0});
        TablewareContainer* container = nullptr;
        if (glass) {
            Node& body = content::AddGlassBody(holder, kGlassRadius, kGlassHeight, Color(1, 1, 1, 0.1f));
            // The body must contain a node named Liquid with a LiquidController, as the result of
            // Find is used without a check.
            auto& g = holder.Add<ReceivingGlass>(
                [&](ReceivingGlass& c) { c.liquid = body.Find("Liquid")->Get<LiquidController>(); });
            container = &g;
        } else {
            container = &holder.Add<ReceivingTray>();
        }
        container->defaultTransform = &anchor;
        container->unloadTransform = &anchor;
        container->objectParentTransform = &food;
        container->unloadContainerTransform = &spot;
        container->detectObjectsTriggerHandler = &trigger;
        root.Add<TestStage>([&](TestStage& stage) {
            // This type must agree with the one Build gives the recipe's second stage: Glass for
            // the glass, Bowl for the tray.
            stage.type = glass ? LevelStageType::Glass : LevelStageType::Bowl;
            stage.width = 30;
            stage.tablewareContainer = container;
            stage.defaultCameraTransform = &view;
            stage.loadingCameraTransform = &view;
        });
    }

    /// Perfect {5.5, 6.5} inside correct {4, 8}, over 3 s of a straight bar.
    static std::shared_ptr<ReleaseInTimeEventDesc> Preset(float duration = 3) {
        auto preset = std::make_shared<ReleaseInTimeEventDesc>();
        preset->generalDuration = duration;
        preset->minThreshold = 0.1f;
        preset->perfectSpaceFactor = {5.5f, 6.5f};
        preset->correctSpaceFactor = {4, 8};
        preset->timerCurve = Curve::Linear();
        return preset;
    }

    // The default argument is evaluated on each call, so each stage made without a preset gets a
    // new one that a test can change without touching others.
    static std::shared_ptr<BlenderRecipeStage> RecipeStage(std::shared_ptr<ReleaseInTimeEventDesc> preset = Preset()) {
        auto stage = std::make_shared<BlenderRecipeStage>();
        stage->misconductPenalty = 0.2f;
        stage->releaseInTimeEvents = std::make_shared<ReleaseInTimeEvents>();
        stage->releaseInTimeEvents->releaseInTimeEventsPresets = {std::move(preset)};
        return stage;
    }

    /// Builds the level; `last` leaves the blender alone in it.
    Level& Build(std::shared_ptr<BlenderRecipeStage> stage, const char* next = "TestGlassStage", int pieces = 6) {
        recipeStage = std::move(stage);
        // The name depends on next, so each variant is registered under its own name and reused
        // when it is already there. The registered lambda keeps the bare pointer, so next must
        // outlive the template, as a string literal does.
        const std::string name = std::string("BlenderTestLevel.") + (next ? next : "alone");
        if (!Template::Named(name)) {
            Template::Register(name, [next](Node& root) {
                root.Add<Level>([next](Level& level) {
                    level.stagesTemplate = {Template::Named(content::kBlenderStage)};
                    if (next) level.stagesTemplate.push_back(Template::Named(next));
                    level.ratingController = std::make_shared<LevelStageRatingController>();
                });
            });
        }
        LevelManager::Instance().levels = {Template::Named(name)};
        Level* built = nullptr;
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& level) { built = &level; }));
        auto recipe = std::make_shared<TestRecipe>();
        // The recipe's stages mirror the level's stage templates in number and order: the blender
        // first, then the receiver if there is one.
        recipe->stages = {recipeStage};
        const bool glass = next && std::string(next) == "TestGlassStage";
        if (next)
            recipe->stages.push_back(
                std::make_shared<TestRecipeStage>(glass ? LevelStageType::Glass : LevelStageType::Bowl));
        built->InitializeLevel(recipe, &camera, player);
        level = built;
        // The unchecked cast holds because the blender template is the first in stagesTemplate.
        blender = static_cast<BlenderLevelStage*>(built->CurrentLevelStages()[0].Get());
        if (next) {
            EXPECT_EQ(built->CurrentLevelStages().size(), 2u);
            // EXPECT_EQ does not stop the function, so the size is tested again before the second
            // stage is read.
            if (built->CurrentLevelStages().size() > 1) {
                receiver = static_cast<TestStage*>(built->CurrentLevelStages()[1].Get());
            }
        }
        // Comes last because AddPieces reaches the jug through the blender pointer set above.
        AddPieces(pieces);
        return *built;
    }

    /// Halved fruit dropped into the jug, as the board would hand them over.
    void AddPieces(int count) {
        static const IngredientType kinds[] = {IngredientType::Strawberry, IngredientType::Banana, IngredientType::Kiwi,
                                               IngredientType::Orange};
        Blender& jug = Jug();
        Node& holder = *jug.ObjectParentTransform();
        const Vector3 bottom = jug.LiquidController()->cylinderTransform->Position();
        for (int i = 0; i < count; ++i) {
            // Each piece is turned 2.3 radians further round the axis, and every third one starts
            // a new layer 1.6 higher, so they do not spawn inside each other. With integer
            // division, piece 2 starts at 1.5 above the bottom and piece 3 at 3.1.
            const float angle = i * 2.3f;
            const Vector3 at = bottom + Vector3{1.6f * std::cos(angle), 1.5f + 1.6f * (i / 3), 1.6f * std::sin(angle)};
            Cuttable* piece = Instantiate<Cuttable>(content::IngredientTemplate(kinds[i % 4]), at,
                                                    Quaternion::Euler({20.0f * i, 40.0f * i, 0}));
            if (!piece) continue;
            piece->GetNode().SetParent(&holder);
            const Bounds bounds = piece->GetNode().Get<Renderer>()->GetBounds();
            const float largest = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
            // Brings the longest side to 2.4: a piece 4 long is scaled by 0.6. Empty bounds would
            // divide by zero and are left alone. This happens before the piece becomes physical,
            // so it falls at its final size.
            if (largest > 0) piece->GetNode().SetLocalScale(piece->GetNode().LocalScale() * (2.4f / largest));
            piece->SetIsPhysical(true);
            pieces.emplace_back(piece->Get<Rigidbody>());
        }
        // Lets the fruit come to rest before the hand-over, but for no longer than the limit of 4.
        // Destroyed pieces count as settled, so they cannot hold up the wait.
        WaitUntil(
            [&] { return std::ranges::all_of(pieces, [](const Ref<Rigidbody>& b) { return !b || b->IsSleeping(); }); },
            4);
        bool adopted = false;
        jug.PutCookedObjectsInsideTrigger([&] { adopted = true; });
        // The hand-over reports through its callback, so the method gives it time to arrive before
        // the test goes on.
        WaitUntil([&] { return adopted; }, 2);
    }

    Blender& Jug() const { return *blender->Blender(); }
    BlenderController& Controller() const { return *blender->Controller(); }
    LiquidController& JugLiquid() const { return *Jug().LiquidController(); }
    LiquidController* GlassLiquid() const {
        // Gives null when there is no receiver and also when it is a tray, because the cast to
        // ReceivingGlass fails.
        auto* glass = receiver ? dynamic_cast<ReceivingGlass*>(receiver->tablewareContainer.Get()) : nullptr;
        return glass ? glass->liquid.Get() : nullptr;
    }

    /// Pieces still alive outside the jug's column are lost; blended ones are gone and count as kept.
    int LostPieces() const {
        int lost = 0;
        const Node& column = *JugLiquid().cylinderTransform;
        for (const Ref<Rigidbody>& body : pieces) {
            if (!body) continue;
            // Measured in the column's own space, so a piece that moves along with a tilted jug
            // does not count as lost.
            const Vector3 local = column.InverseTransformPoint(body->GetNode().Position());
            // Allows 0.6 beyond the radius, 0.8 below the base and 1.5 above the rim before a
            // piece counts as lost.
            if (std::hypot(local.x, local.z) > content::kJugRadius + 0.6f || local.y < -0.8f ||
                local.y > content::kJugHeight + 1.5f) {
                ++lost;
                // Marks the test as failed but carries on, so each lost piece is reported with its
                // position.
                ADD_FAILURE() << "lost at local " << local.x << ", " << local.y << ", " << local.z;
            }
        }
        return lost;
    }

    void Press() { player->PointerDown({270, 480, 0}); }
    // Uses the same point as Press, so the pair is a hold without any drag.
    void Release() { player->PointerUp({270, 480, 0}); }

    SnapCamera camera;
    PlayerController* player = nullptr;
    std::shared_ptr<BlenderRecipeStage> recipeStage;
    // These raw pointers are null until Build sets them, and receiver stays null when the blender
    // is alone.
    Level* level = nullptr;
    BlenderLevelStage* blender = nullptr;
    TestStage* receiver = nullptr;
    std::vector<Ref<Rigidbody>> pieces;
};

}  // namespace julienne
