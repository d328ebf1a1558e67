#include "foundation/app/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"

namespace julienne {

namespace {

struct LoadingState {
    float loadProgress = 0;
    std::vector<std::function<void()>> preparations;
};

/// Game seconds over which the preparations are spread, within the kit's start. The share of each frame follows game
/// time, not a clock, so that a run repeats frame for frame; slow frames take bigger shares.
constexpr double kPreparationSeconds = 0.45;
constexpr std::size_t kLeastPreparationsPerFrame = 4;

}  // namespace

float LoadingScreen::LoadProgress() { return Service<LoadingState>().loadProgress; }

void LoadingScreen::AddPreparation(std::function<void()> step) {
    Service<LoadingState>().preparations.push_back(std::move(step));
}

void LoadingScreen::ApplyRemote() { RemoteConfiguration::Apply(BraskKit::gameConfig()); }

void LoadingScreen::OnStart() {
    Service<LoadingState>().loadProgress = 0;
    RestartRoutine(_waitingRoutine, WaitingRoutine());
}

Routine LoadingScreen::WaitingRoutine() {
    const std::vector<std::function<void()>> preparations = std::move(Service<LoadingState>().preparations);
    Service<LoadingState>().preparations.clear();
    const double started = Time::UnscaledNow();
    std::size_t prepared = 0;
    while (true) {
        const double frame = std::max(static_cast<double>(Time::UnscaledDelta()), 1e-3);
        const double framesLeft = std::max(1.0, (kPreparationSeconds - (Time::UnscaledNow() - started)) / frame);
        const auto share =
            static_cast<std::size_t>(std::ceil(static_cast<double>(preparations.size() - prepared) / framesLeft));
        for (std::size_t end = std::min(prepared + std::max(share, kLeastPreparationsPerFrame), preparations.size());
             prepared < end;)
            preparations[prepared++]();
        // No time limit: the kit always answers in the end.
        if (BraskKit::isInitialized() && prepared == preparations.size()) break;
        co_await NextFrame{};
    }
    BraskKit::showBanner();
    ApplyRemote();
    Scene& scene = Scene::Current();
    scene.Load(kMainScene);
    // The new scene replaces this one, and this routine with it.
    while (true) {
        Service<LoadingState>().loadProgress = scene.LoadProgress();
        if (scene.LoadProgress() >= 1) break;
        co_await NextFrame{};
    }
}

}  // namespace julienne
