#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string>
#include <vector>

#include "content/decoration/DecorationTemplates.h"
#include "content/shell/Shell.h"
#include "content/skins/SkinModels.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "input/movers/Mover.h"
#include "level/ILevelCamera.h"
#include "level/Level.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationWithContainer.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStages.h"
#include "pastry_and_decoration/decoration/SauceComponent.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"
#include "restaurant/recipes/stages/FoodDecorationRecipeStages.h"

namespace julienne {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Milliseconds of processor time the calling thread has used, which other processes on a busy machine stretch much
/// less than the clock.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Arrives at once.
class InstantCamera : public ILevelCamera {
public:
    void TranslateTo(const Node&, const CameraTranslateSettings*, bool, Callback onFinish) override {
        if (onFinish) onFinish();
    }
    void TranslateTo(Vector3, Quaternion, const CameraTranslateSettings*, bool, Callback onFinish) override {
        if (onFinish) onFinish();
    }
    void SetPose(Vector3, Quaternion) override {}
};

/// Leads a tool as a finger does until it is empty: down, a drag each frame along a square spiral out to the corners
/// of the area its mover allows, and up. Gives the frames it took.
int EmptyByDrag(Engine& engine, BaseFoodDecorationContainer& tool, int maxFrames) {
    const RestrictiveArea& area = tool.mover->restrictiveArea;
    tool.mover->SetEnable(false);  // the loop leads the tool itself, where the finger's mover would
    Node& held = tool.GetNode();
    tool.PointerDown({});
    int frame = 0;
    for (; frame < maxFrames && !tool.IsEmpty(); ++frame) {
        const float t = static_cast<float>(frame % 700) / 700.0f;
        const float reach = std::min(1.0f, 1.6f * t) * 0.5f;
        const float angle = t * 6 * 2 * std::numbers::pi_v<float>;
        held.SetLocalPosition(area.ClampPosition(
            {reach * area.areaWidth * 1.4f * std::cos(angle), 0, reach * area.areaDepth * 1.4f * std::sin(angle)}));
        tool.Drag({});
        engine.Step(kFrame);
    }
    tool.PointerUp({});
    return frame;
}

/// The hot-dish decoration stage of the game's content over a real plate, with four of its tools (two sauces, a
/// mixed sprinkle and a topping) each emptied onto the plate by a finger's drag in turn and left to settle: the time
/// of one frame without drawing, with its 99th percentile on the clock and in the thread's processor time, and what
/// lies on the plate, as counters.
void FrameWithFourToolsEmptiedOnADish(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    content::RegisterShell();
    content::RegisterSkinModels();
    content::RegisterDecorations();
    content::RegisterDecorationStages();
    Template::Register("Bench.Dish", [](Node& root) {
        Node* dish = Instantiate(Template::Named("PlateClassic"), &root);
        Node& view = root.AddChild("view", {0, 40, -30});
        root.Add<TestStage>([&](TestStage& stage) {
            stage.width = 24;  // the decoration stage looks one station's width back for the dish
            stage.defaultCameraTransform = &view;
            stage.loadingCameraTransform = &view;
            stage.type = LevelStageType::PlateStage;
            stage.tablewareContainer = dish->Get<TablewareContainer>();
        });
    });
    auto controller = std::make_shared<LevelStageRatingController>();
    Template::Register("Bench.Level", [controller](Node& root) {
        root.Add<Level>([&](Level& level) {
            level.stagesTemplate = {Template::Named("Bench.Dish"), Template::Named("HotDishDecoration")};
            level.ratingController = controller;
        });
    });
    Level* level = nullptr;
    LevelManager::Instance().levels = {Template::Named("Bench.Level")};
    if (!LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; })) {
        state.SkipWithError("the level did not build");
        return;
    }
    auto recipe = std::make_shared<TestRecipe>();
    recipe->stages.push_back(std::make_shared<TestRecipeStage>(LevelStageType::PlateStage));
    auto decorationStage = std::make_shared<HotDishDecorationRecipeStage>();
    using T = HotDishDecorationType;
    decorationStage->randomDecorationTypes = {T::Ketchup, T::Mayo, T::Sprinkles};
    decorationStage->randomPremiumDecorationTypes = {T::Bacon};
    recipe->stages.push_back(decorationStage);
    InstantCamera camera;
    auto* player = &Node::Create("player").Add<PlayerController>();
    level->InitializeLevel(recipe, &camera, player);
    level->StartLevel();
    level->StartNextStage();
    auto* stage = dynamic_cast<HotDishDecorationLevelStage*>(level->CurrentLevelStage().Value());
    if (!stage || !stage->tablewareContainer) {
        state.SkipWithError("no decoration stage over the dish");
        return;
    }
    int sweepFrames = 0;
    for (const char* name : {"Ketchup", "Mayo", "Sprinkles", "Bacon"}) {
        // Made and started as the stage does with the one the player picks.
        auto* decoration = Instantiate<BaseFoodDecorationWithContainer>(
            Template::Named(std::string("Decoration.") + name), &stage->GetNode());
        if (!decoration) {
            state.SkipWithError("a tool is missing");
            return;
        }
        decoration->Initialize(level, stage, true, FoodDecorationValueType::Default);
        bool ready = false;
        decoration->StartDecoration([&] { ready = true; });
        for (int i = 0; i < 120 && !ready; ++i) engine.Step(kFrame);
        if (!ready) {
            state.SkipWithError("a tool never got ready");
            return;
        }
        sweepFrames += EmptyByDrag(engine, *decoration->Container(), 2000);
        if (!decoration->Container()->IsEmpty()) {
            state.SkipWithError("a tool was not emptied");
            return;
        }
        decoration->StopDecoration({});
        for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    }
    // Long enough for the last pieces to come to rest.
    for (int i = 0; i < 120; ++i) engine.Step(kFrame);

    std::vector<double> frames, processor;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        engine.Step(kFrame);
        processor.push_back(ThreadCpuMs() - cpuStart);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    std::sort(processor.begin(), processor.end());
    const std::vector<SauceComponent*> drops = Node::FindAllInScene<SauceComponent>();
    const std::vector<ShakerParticle*> pieces = Node::FindAllInScene<ShakerParticle>();
    // Bodies still simulated after the window: a drop awake, a piece not yet frozen.
    const auto moving =
        std::ranges::count_if(drops, [](const SauceComponent* drop) { return !drop->rigidBody->IsSleeping(); }) +
        std::ranges::count_if(pieces, [](const ShakerParticle* piece) { return !piece->rigidBody->IsKinematic(); });
    state.counters["drops"] = static_cast<double>(drops.size());
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["moving"] = static_cast<double>(moving);
    state.counters["sweep_frames"] = sweepFrames;
    state.counters["p99_ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    state.counters["p99_cpu_ms"] = processor.empty() ? 0 : processor[processor.size() * 99 / 100];
}
BENCHMARK(FrameWithFourToolsEmptiedOnADish)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace julienne
