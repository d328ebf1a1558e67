#include "foundation/app/LoadingScreen.h"

#include <chrono>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"

namespace julienne {

namespace {

struct LoadingState {
    float loadProgress = 0;
    std::vector<std::function<void()>> preparations;
};

/// Time on the clock given to the preparations in each frame while the kit starts.
constexpr std::chrono::microseconds kPreparationBudget{3000};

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
    std::size_t prepared = 0;
    // No time limit: the kit always answers in the end. The main scene loads on the frame that it would load without
    // preparations, in every run alike: they only fill caches, and what is left is built when it is first used.
    while (!BraskKit::isInitialized()) {
        const auto start = std::chrono::steady_clock::now();
        while (prepared < preparations.size() && std::chrono::steady_clock::now() - start < kPreparationBudget)
            preparations[prepared++]();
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
