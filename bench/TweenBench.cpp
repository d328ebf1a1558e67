/*
 * Measures an engine frame while 300 looping animations play, once for each of the two timeline
 * builders. Both benchmarks give every animation its own root and child node, start it before the
 * timing, and then time only Engine::Step. The first loops through its end callbacks, the second
 * through the builder's own ping-pong setting.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/platform/HeadlessPlatform.h"
#include "foundation/tween/MBTimeline.h"
#include "foundation/tween/Timeline.h"

namespace julienne {
namespace {

constexpr int kTimelines = 300;

/// Every timeline fades, scales and moves a node, and plays back and forth without end.
void FrameOf300PlayingTimelines(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    std::vector<MTweenAnimation*> timelines;
    for (int i = 0; i < kTimelines; ++i) {
        Node& root = Node::Create("popup");
        Node& panel = root.AddChild("panel");
        MTweenAnimation& show = Timeline(root)
                                    .On(panel)
                                    .Fade(0.2f, 0, 1)
                                    .Scale(0.3f, 0, 1, Ease::OutBack)
                                    .Then()
                                    .Move(0.2f, {0, -1, 0}, {0, 0, 0})
                                    .Event("shown", 0.1f)
                                    .Get();
        // Each end starts the opposite direction, which keeps the animation going. Capturing show
        // by reference is sound after this turn of the loop, because it refers to the animation
        // itself and not to a local variable.
        show.onSetEndState.Add(&root, [&show] { show.PlayBackward(); });
        show.onSetBeginState.Add(&root, [&show] { show.PlayForward(); });
        // Started only once both callbacks are in place, so neither end can be missed.
        show.PlayForwardFromStart();
        timelines.push_back(&show);
    }
    for (auto _ : state) engine.Step(1.0f / 60);
    float alpha = 0;
    // The first child is the panel, the node that fades.
    for (MTweenAnimation* show : timelines) alpha += show->GetNode().Children()[0]->Get<CanvasGroup>()->Alpha();
    state.counters["alphaSum"] = alpha;
}
BENCHMARK(FrameOf300PlayingTimelines)->Unit(benchmark::kMicrosecond);

void FrameOf300PlayingOlderTimelines(benchmark::State& state) {
    HeadlessPlatform platform;
    Engine engine(platform);
    for (int i = 0; i < kTimelines; ++i) {
        Node& root = Node::Create("screen");
        Node& body = root.AddChild("body");
        MBTimeline(root)
            .On(body)
            .Fade(0.2f, 0, 1)
            .Scale(0.3f, 0, 1)
            .Then()
            .Move(0.2f, {0, -1, 0}, {})
            .Loop(MBTweenLoopType::PingPong);
        // The builder has put its animation on the root by now, so this must follow the chain.
        root.Get<MBTweenAnimation>()->SetEndState(0);
    }
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(FrameOf300PlayingOlderTimelines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace julienne
