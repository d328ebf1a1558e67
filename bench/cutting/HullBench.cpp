/*
 * Times FastHull::Split on whole meshes: the food with the most triangles, with its own flesh
 * mapping, and spheres of growing size with plain uvs. Both benchmarks build the hull once, before
 * the timing, and cut that same hull in each iteration, going round a fixed set of 16 planes.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "content/foods/FoodModel.h"
#include "content/modelling/Shapes.h"
#include "cutting/FleshUvMapper.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"

namespace julienne::Cleavix {
namespace {

struct Plane {
    Vector3 point;
    Vector3 normal;
};

/// Seeded planes through the middle half of the bounds.
std::vector<Plane> PlanesThrough(const Bounds& bounds) {
    // The fixed seed repeats the same planes from run to run. A share of up to a quarter each way
    // means that in bounds 4 wide a plane passes at most 1 from the centre.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> share(-0.25f, 0.25f), direction(-1, 1);
    std::vector<Plane> planes(16);
    for (Plane& plane : planes) {
        plane.point = bounds.center + bounds.size * Vector3(share(random), share(random), share(random));
        plane.normal = Vector3(direction(random), direction(random), direction(random)).Normalized();
    }
    return planes;
}

/// One cut of the food with the most triangles, flesh mapping and caps included, as the knife makes it.
void CutTheLargestFood(benchmark::State& state) {
    const content::Food* largest = nullptr;
    int triangles = 0;
    for (const content::Food& food : content::AllFoods()) {
        const int count = content::FoodModel::Of(food).mesh->TriangleCount();
        // Strictly greater, so the first of equals wins. At least one food must have a triangle,
        // or largest stays null and is dereferenced below.
        if (count > triangles) std::tie(largest, triangles) = std::pair(&food, count);
    }
    const content::FoodModel& model = content::FoodModel::Of(*largest);
    FleshUvMapper flesh;
    // The mapper takes its settings from the model, so this must come before the first Split.
    model.Configure(flesh);
    const SolidColorMapper colors;
    FastHull hull(*model.mesh);
    const std::vector<Plane> planes = PlanesThrough(model.mesh->GetBounds());
    size_t next = 0;
    for (auto _ : state) {
        // Cycles through the planes, so the result averages over many directions and not one lucky
        // cut.
        const Plane& plane = planes[next++ % planes.size()];
        benchmark::DoNotOptimize(hull.Split(plane.point, plane.normal, true, &flesh, &colors).center);
    }
    state.counters["triangles"] = triangles;
}
BENCHMARK(CutTheLargestFood)->Unit(benchmark::kMicrosecond);

/// Splitting alone, with plain uvs, from 2,000 to 32,000 triangles: it should grow about linearly.
void SplitASphere(benchmark::State& state) {
    const MeshPtr sphere = content::Sphere(1.5f, static_cast<int>(state.range(0))).ToMesh();
    const WorldUvMapper uvs;
    const SolidColorMapper colors;
    FastHull hull(*sphere);
    const std::vector<Plane> planes = PlanesThrough(sphere->GetBounds());
    size_t next = 0;
    for (auto _ : state) {
        const Plane& plane = planes[next++ % planes.size()];
        benchmark::DoNotOptimize(hull.Split(plane.point, plane.normal, true, &uvs, &colors).center);
    }
    state.counters["triangles"] = sphere->TriangleCount();
    // The fit is made against triangles, not the argument, whose square they roughly follow.
    state.SetComplexityN(sphere->TriangleCount());
}
// From 46 to 182 the argument grows about 4 times and the triangles about 16 times.
BENCHMARK(SplitASphere)->Arg(46)->Arg(92)->Arg(182)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
}  // namespace julienne::Cleavix
