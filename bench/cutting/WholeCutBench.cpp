#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/cutting/IngredientTemplates.h"
#include "cutting/Cuttable.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

/// A whole cut as the knife makes it: the split with its caps, the two meshes, the pieces with their colliders and
/// bodies, and the first read of their centres of mass. The source is a fresh food each time, its hull built outside
/// the timing by a refused cut.
void CutAFoodIntoPieces(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    content::RegisterIngredients();
    const auto type = static_cast<IngredientType>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Cuttable* food = Instantiate<Cuttable>(content::IngredientTemplate(type), {0, 2, 0}, Quaternion::Identity());
        food->cutEffect = {};
        engine.Step(Time::kFixedStep);
        engine.Step(Time::kFixedStep);
        CuttableList pieces;
        const Vector3 centre = food->GetNode().TransformPoint(food->Get<MeshRenderer>()->mesh->GetBounds().center);
        food->TryCut({}, {}, {}, Plane(Vector3::Right(), centre + Vector3(100, 0, 0)), pieces);
        state.ResumeTiming();
        food->TryCut({}, {}, {}, Plane(Vector3(1, 0.2f, 0.1f), centre), pieces);
        for (const Ref<Cuttable>& piece : pieces)
            benchmark::DoNotOptimize(piece->CachedRigidbody()->WorldCenterOfMass());
        state.PauseTiming();
        for (const Ref<Cuttable>& piece : pieces) piece->GetNode().Destroy();
        engine.Step(Time::kFixedStep);
        state.ResumeTiming();
    }
}
BENCHMARK(CutAFoodIntoPieces)
    ->Arg(static_cast<int>(IngredientType::Tomato))
    ->Arg(static_cast<int>(IngredientType::Watermelon))
    ->Arg(static_cast<int>(IngredientType::PineApple))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

/// A board covered in 300 real pieces, chopped from whole foods and settling against one another: the time of one
/// frame without drawing, with its 99th percentile as a counter.
void FrameWithThreeHundredPieces(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    content::RegisterIngredients();
    Node& board = Node::Create("Board");
    board.Add<BoxCollider>([](BoxCollider& box) {
        box.SetCenter({0, -0.5f, 0});
        box.SetSize({16, 1, 10});
    });
    CuttableList pieces;
    const IngredientType foods[] = {IngredientType::Tomato, IngredientType::Carrot, IngredientType::Cucumber,
                                    IngredientType::Onion};
    for (int round = 0; pieces.size() < 300 && round < 200; ++round) {
        Cuttable* food = Instantiate<Cuttable>(
            content::IngredientTemplate(foods[round % 4]),
            {-6.0f + (round % 5) * 3, 2.0f + (round / 20) * 0.5f, -3.0f + (round % 3) * 3}, Quaternion::Identity());
        food->cutEffect = {};
        engine.Step(Time::kFixedStep);
        engine.Step(Time::kFixedStep);
        CuttableList live{food};
        // Slice it like a knife does until its pieces reach the thinnest slice allowed.
        for (int cut = 0; cut < 6 && pieces.size() + live.size() < 300; ++cut) {
            CuttableList next;
            for (const Ref<Cuttable>& piece : live) {
                CuttableList made;
                const Vector3 centre = piece->Center() + Vector3(0.3f * (cut % 2 ? 1.0f : -1.0f), 0, 0);
                if (piece->TryCut({}, {}, {}, Plane(Vector3(1, 0.1f, 0.2f * (cut % 3)), centre), made)) {
                    next.insert(next.end(), made.begin(), made.end());
                } else {
                    next.push_back(piece);
                }
            }
            live = next;
            engine.Step(Time::kFixedStep);
            engine.Step(Time::kFixedStep);
        }
        pieces.insert(pieces.end(), live.begin(), live.end());
    }
    for (int i = 0; i < 120; ++i) engine.Step(Time::kFixedStep);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["p99_ms"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
}
BENCHMARK(FrameWithThreeHundredPieces)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace julienne
