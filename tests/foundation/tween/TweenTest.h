#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "foundation/tween/MTween.h"
#include "support/EngineTest.h"

namespace julienne {

/// A tween kind that only notes the factors it is given.
class ProbeTween final : public MTween {
public:
    std::vector<float> factors;

    float LastFactor() const { return factors.empty() ? -1.0f : factors.back(); }

protected:
    void UpdateInternal(float t) override { factors.push_back(t); }
};

/// Plays frames of 1/16 s, which add up exactly, so that tests can land on boundaries.
class TweenTest : public EngineTest {
protected:
    static constexpr float kStep = 0.0625f;

    // A first frame, so that calls made between frames step by `kStep`.
    void SetUp() override { Frame(); }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kStep);
    }

    ProbeTween& Probe(float duration = 0.25f, LoopType loop = LoopType::None) {
        return root.Add<ProbeTween>([&](ProbeTween& tween) {
            tween.duration = duration;
            tween.loopType = loop;
        });
    }

    /// Counts the raises of an event.
    static void Count(Event<>& event, int& count) {
        event.Add(kUnowned, [&count] { ++count; });
    }

    Node& root = Node::Create("root");
};

}  // namespace julienne
