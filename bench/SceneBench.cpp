#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

struct Idle : Component {};

/// Its hook is called every frame and finds nothing to do.
struct Polling : Component {
    void OnUpdate() override { benchmark::DoNotOptimize(this); }
};

template <class T>
void FrameOf5000Objects(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    for (int i = 0; i < 5000; ++i) Node::Create("Object").Add<T>();
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(FrameOf5000Objects<Idle>)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf5000Objects<Polling>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace julienne
