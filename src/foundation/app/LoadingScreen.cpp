#include "foundation/app/LoadingScreen.h"

#include <chrono>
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
    /// What the loading scene did not reach, from `nextLeftover` on.
    std::vector<std::function<void()>> leftovers;
    std::size_t nextLeftover = 0;
};

/// Time on the clock given to the preparations in each frame while the kit starts.
constexpr std::chrono::microseconds kPreparationBudget{3000};
/// Once the game runs, only a frame whose work so far is light takes preparations, and only up to this share of
/// it: a step may run past the end by its own length (the heaviest model takes a few milliseconds), and the frame's
/// own work goes on after it.
constexpr double kLightFrameSeconds = 0.001;
constexpr double kLeftoverUntilSeconds = 0.0025;

bool preparing = true;

}  // namespace

float LoadingScreen::LoadProgress() { return Service<LoadingState>().loadProgress; }

void LoadingScreen::AddPreparation(std::function<void()> step) {
    Service<LoadingState>().preparations.push_back(std::move(step));
}

void LoadingScreen::SetPreparing(bool isPreparing) { preparing = isPreparing; }

void LoadingScreen::ContinuePreparations() {
    LoadingState& state = Service<LoadingState>();
    if (state.nextLeftover >= state.leftovers.size() || Time::FrameWorkSeconds() > kLightFrameSeconds) return;
    while (state.nextLeftover < state.leftovers.size() && Time::FrameWorkSeconds() < kLeftoverUntilSeconds)
        state.leftovers[state.nextLeftover++]();
    if (state.nextLeftover >= state.leftovers.size()) {
        state.leftovers.clear();
        state.nextLeftover = 0;
    }
}

void LoadingScreen::ApplyRemote() { RemoteConfiguration::Apply(BraskKit::gameConfig()); }

void LoadingScreen::OnStart() {
    Service<LoadingState>().loadProgress = 0;
    RestartRoutine(_waitingRoutine, WaitingRoutine());
}

Routine LoadingScreen::WaitingRoutine() {
    std::vector<std::function<void()>> preparations = std::move(Service<LoadingState>().preparations);
    Service<LoadingState>().preparations.clear();
    if (!preparing) preparations.clear();
    std::size_t prepared = 0;
    // No time limit: the kit always answers in the end. The main scene loads on the frame that it would load without
    // preparations, in every run alike: they only fill caches. What is left goes on in the game's frames
    // (`ContinuePreparations`); whatever is used before it is reached is built then.
    while (!BraskKit::isInitialized()) {
        const auto start = std::chrono::steady_clock::now();
        while (prepared < preparations.size() && std::chrono::steady_clock::now() - start < kPreparationBudget)
            preparations[prepared++]();
        co_await NextFrame{};
    }
    {
        LoadingState& state = Service<LoadingState>();
        preparations.erase(preparations.begin(), preparations.begin() + static_cast<std::ptrdiff_t>(prepared));
        state.leftovers = std::move(preparations);
        state.nextLeftover = 0;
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
