#include <benchmark/benchmark.h>

#include "content/pastry/WaffleModels.h"

namespace julienne {
namespace {

/// Building a waffle's drawn model happens while a level plays, the first time that form is shown.
void BuildWaffleModel(benchmark::State& state) {
    const WaffleType type = content::pastry::WaffleForms()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(content::pastry::WaffleModel(type));
}
BENCHMARK(BuildWaffleModel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace julienne
