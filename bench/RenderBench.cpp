/*
 * Times the drawing of still kitchen scenes by the offscreen renderer. DrawKitchen is the path all
 * the benchmarks share: it makes the engine, picks a scene by the number of foods, steps the
 * engine a few times, draws once untimed and then draws in the timed loop. The scene builders only
 * add nodes, so an engine must exist before they run. Two environment variables change a run:
 * RENDER_SHOTS saves a picture and RENDER_NO_SHADOWS turns shadows off.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <cstdlib>
#include <map>

#include "content/foods/FoodModel.h"
#include "content/modelling/Props.h"
#include "content/ui/Ui.h"
#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

using namespace content;

constexpr int kWidth = 540, kHeight = 960;

/// A counter with a board, tiles behind it, five foods on the board and the rest in rows behind it.
Camera& BuildKitchen(int foods, Vector3 eye, Vector3 lookAt, bool distinct) {
    Node& camera = Node::Create("Camera");
    camera.SetPosition(eye).LookAt(lookAt);
    Camera& lens = camera.Add<Camera>([](Camera& c) {
        c.fieldOfView = 38;
        // Every layer but the interface's, so this camera does not draw what lies on that one.
        c.cullingMask = ~Layers::Bit(Layers::kUI);
    });

    Node& room = Node::Create("Room");
    const MaterialPtr wood = Material::Create("lit", Color::Hex(0xE0A565));
    const MaterialPtr tiles = Material::Create("lit", Color::Hex(0x9FE0C8));
    const MaterialPtr board = Material::Create("lit", Color::Hex(0xF2C98E));
    // BuildDrink uses the same key for the same shape. A key should stand for one shape, so change
    // both places together.
    AddProp(room, "Counter",
            Cached("bench/counter",
                   [] {
                       return RoundedBox({140, 8, 60}, 1.2f, 3);
                   }),
            wood, {0, -4, 6});
    AddProp(room, "Wall", Cached("bench/wall", [] { return RoundedBox({140, 80, 4}, 1, 2); }), tiles, {0, 36, 38});
    AddProp(room, "Board",
            Cached("bench/board",
                   [] {
                       return RoundedBox({22, 1.4f, 14}, 0.6f, 3);
                   }),
            board, {0, 0.7f, 0});

    const std::span<const Food> all = AllFoods();
    for (int i = 0; i < foods; ++i) {
        // Wraps round when more foods are asked for than there are: with 28 in the list, number 30
        // is number 2 again.
        const Food& food = all[static_cast<std::size_t>(i) % all.size()];
        const FoodModel& model = FoodModel::Of(food);
        // Static, so materials last from one benchmark to the next. The key is the model's
        // address, and foods with the same model get the same material, which is what allows their
        // draws to be merged.
        static std::map<const FoodModel*, MaterialPtr> materials;
        MaterialPtr& material = materials[&model];
        if (!material) material = Material::Create("food", Color::White(), model.texture);
        // Only used from the sixth food on, in rows of 16. Food 21 gives 16, so row 1 and column
        // 0, placed at x = -36 and z = 14.2.
        const int row = (i - 5) / 16, column = (i - 5) % 16;
        // Three in front and two behind on the board.
        const Vector3 onBoard = i < 3 ? Vector3{-4.5f + 4.5f * static_cast<float>(i), 1.4f, -2}
                                      : Vector3{-2.5f + 5.0f * static_cast<float>(i - 3), 1.4f, 2.5f};
        const Vector3 place =
            i < 5 ? onBoard
                  : Vector3{-36 + 4.8f * static_cast<float>(column), 0, 10.0f + 4.2f * static_cast<float>(row)};
        Node& node = AddProp(room, "Food", model.mesh, material, place);
        // Lifts the food so that its lowest point rests on the surface. A mesh reaching down to
        // -1.5 on the board, whose top is at 1.4, is placed at 2.9. The turn that follows is about
        // the upright axis and keeps this height.
        node.SetPosition(place + Vector3{0, -model.mesh->GetBounds().Min().y, 0});
        node.SetLocalEulerAngles({0, 35.0f * static_cast<float>(i), 0});
        // Each piece browns on its own, as in a pan, so no two are merged into one draw.
        if (distinct) node.Get<MeshRenderer>()->properties.SetFloat("_GrillPower", 0.001f * static_cast<float>(i));
    }
    return lens;
}

void BuildGiftPopup(Node& sceneRoot) {
    const ui::Rig rig = ui::AddRig(sceneRoot);
    Node& screen = rig.canvas.GetNode().AddChild("Gift");
    ui::Root(screen);
    ui::Shade(screen);
    const auto panel = ui::Panel(screen, {900, 1000});
    ui::Ribbon(panel, "A gift!", 800).At(Align::kTop, 0, -30);
    ui::Icon(panel, "icons/gift", 260).At(-200, 150);
    Node& spot = ui::ModelSpot(panel, "Model", 110);
    // Adds to the position ModelSpot gave the node instead of replacing it, so its depth is kept.
    spot.SetLocalPosition(spot.LocalPosition() + Vector3{200, 150, 0}).SetLocalEulerAngles({-20, 30, 0});
    // The result of FindFood is used unchecked, so the tomato must be in the food list.
    const FoodModel& tomato = FoodModel::Of(*FindFood(IngredientType::Tomato));
    MeshRenderer::AddTo(spot, tomato.mesh, Material::Create("food", Color::White(), tomato.texture));
    ui::Label(panel, "+100 coins", 80).At(0, -90);
    ui::TextButton(panel, "Claim", "Claim").At(Align::kBottom, 0, 180);
}

/// A glass of juice on the board, beside a lemon, close up.
void BuildDrink() {
    Node& camera = Node::Create("Camera");
    camera.SetPosition({0, 15, -30}).LookAt({0, 4, 0});
    camera.Add<Camera>([](Camera& c) { c.fieldOfView = 36; });
    Node& room = Node::Create("Room");
    AddProp(room, "Counter",
            Cached("bench/counter",
                   [] {
                       return RoundedBox({140, 8, 60}, 1.2f, 3);
                   }),
            Material::Create("lit", Color::Hex(0xE0A565)), {0, -4, 6});
    AddProp(room, "Wall",
            Cached("bench/wall",
                   [] {
                       return RoundedBox({140, 80, 4}, 1, 2);
                   }),
            Material::Create("lit", Color::Hex(0x8FD0F0)), {0, 36, 30});
    // The profile runs from the axis out along the foot, up the outside to 8, over the rim, and
    // down the inside to a floor at 0.4. Both ends lie on the axis, so the turned shape is closed
    // and its wall has thickness.
    const Model glass = Lathe(Fillet({{0, 0}, {2.4f, 0}, {2.8f, 8}, {2.6f, 8}, {2.2f, 0.4f}, {0, 0.4f}}, 0.15f), 40);
    // Follows the inside of the glass and stays just within it: at height 7.8 the glass's inner
    // radius is about 2.589, the juice's 2.58. Reshape the two together, or the juice will show
    // through the wall.
    const Model juice = Lathe(Fillet({{0, 0.4f}, {2.2f, 0.4f}, {2.58f, 7.8f}, {0, 7.8f}}, 0.1f), 40);
    Node& drink = AddProp(room, "Juice", juice.ToMesh(), Material::Create("liquid"), {-1.5f, 0, 0});
    Renderer& liquid = *drink.Get<Renderer>();
    liquid.properties.SetColor("_TintColor", Color::Hex(0xFF6F9A, 1.4f));
    // The surface at 5.5 units above the glass's foot.
    liquid.properties.SetFloat("_FillAmount", -5.5f);
    // At the same place as the juice, since both profiles are measured from the same foot.
    AddProp(room, "Glass", glass.ToMesh(), Material::Create("glass"), {-1.5f, 0, 0});
    const FoodModel& lemon = FoodModel::Of(*FindFood(IngredientType::Lemon));
    Node& fruit =
        AddProp(room, "Lemon", lemon.mesh, Material::Create("food", Color::White(), lemon.texture), {4, 0, -1});
    // Height 0 is the counter's top, as its box is 8 high and centred at -4. The lemon is raised
    // by its own lowest point to rest there.
    fruit.SetPosition({4, -lemon.mesh->GetBounds().Min().y, -1});
}

/// Saves what a person should look at, when RENDER_SHOTS names a folder.
void KeepShot(RenderSystem& renderer, const char* name) {
    // Reads back the frame drawn last, so it must follow a Draw. With the variable unset no pixels
    // are read.
    if (const char* folder = std::getenv("RENDER_SHOTS")) {
        renderer.ReadPixels().SavePng(fmt::format("{}/{}.png", folder, name));
    }
}

// No foods means the drink, up to five the close camera over the board, and more the higher camera
// that takes in the rows. The distinct flag has no effect on the drink.
void DrawKitchen(benchmark::State& state, int foods, const char* shot, bool withInterface, bool distinct = false) {
    HeadlessPlatform platform({.screenSize = {kWidth, kHeight}});
    Engine engine(platform);
    RenderSystem* renderer = OffscreenRenderer();
    // Without a renderer the benchmark is reported as skipped, before any scene is built.
    if (!renderer) {
        state.SkipWithError("no GL");
        return;
    }
    if (foods == 0) {
        BuildDrink();
    } else if (foods <= 5) {
        BuildKitchen(foods, {0, 20, -27}, {0, 1, 3}, distinct);
    } else {
        BuildKitchen(foods, {0, 44, -40}, {0, 0, 10}, distinct);
    }
    if (withInterface) BuildGiftPopup(Node::Create("Scene"));
    // The variable only has to be set, whatever its value. This comes before the first Draw so
    // that the saved picture and all timed frames agree.
    if (std::getenv("RENDER_NO_SHADOWS")) Light::AllowShadows(false);
    // The engine is stepped only here. The timed loop draws the same unmoving scene again and
    // again, so game logic stays out of the figures.
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);

    // Drawn outside the timing, so work done only for a first frame is not counted, and KeepShot
    // has a frame to read.
    FrameStatistics statistics = renderer->Draw(kWidth, kHeight);
    KeepShot(*renderer, shot);
    for (auto _ : state) {
        statistics = renderer->Draw(kWidth, kHeight);
        // Waits for the frame to be finished.
        glFinish();
    }
    // Counts from the last frame drawn, not sums over the run.
    state.counters["drawCalls"] = statistics.drawCalls;
    state.counters["triangles"] = statistics.triangles;
}

/// 196 foods that share 28 materials, which merge into fewer draws.
void FrameOf196Foods(benchmark::State& state) { DrawKitchen(state, 196, "kitchen_196", false); }
/// The same foods as 196 draws of their own, and as many again for the shadow map.
void Frame200Draws(benchmark::State& state) { DrawKitchen(state, 196, "kitchen_196", false, true); }
void FrameOfAFewFoods(benchmark::State& state) { DrawKitchen(state, 5, "kitchen", false); }
// The same five foods as FrameOfAFewFoods, so the difference between the two is the cost of the
// popup.
void FrameWithPopup(benchmark::State& state) { DrawKitchen(state, 5, "popup", true); }
void FrameOfADrink(benchmark::State& state) { DrawKitchen(state, 0, "drink", false); }

// The software renderer draws on many threads of its own: their processor time is the work a frame costs, which a
// busy machine stretches much less than the clock.
BENCHMARK(FrameOf196Foods)->Unit(benchmark::kMillisecond)->MinTime(2)->MeasureProcessCPUTime();
BENCHMARK(Frame200Draws)->Unit(benchmark::kMillisecond)->MinTime(2)->MeasureProcessCPUTime();
BENCHMARK(FrameOfAFewFoods)->Unit(benchmark::kMillisecond)->MinTime(1)->MeasureProcessCPUTime();
BENCHMARK(FrameWithPopup)->Unit(benchmark::kMillisecond)->MinTime(1)->MeasureProcessCPUTime();
BENCHMARK(FrameOfADrink)->Unit(benchmark::kMillisecond)->MinTime(1)->MeasureProcessCPUTime();

}  // namespace
}  // namespace julienne
