#include <benchmark/benchmark.h>

#include "content/cutting/IngredientTemplates.h"
#include "cutting/Cuttable.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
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
