#include "foundation/app/LoadingScreen.h"

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"

namespace julienne {

namespace {

struct LoadingState {
    float loadProgress = 0;
};

}  // namespace

float LoadingScreen::LoadProgress() { return Service<LoadingState>().loadProgress; }

void LoadingScreen::ApplyRemote() { RemoteConfiguration::Apply(BraskKit::gameConfig()); }

void LoadingScreen::OnStart() {
    Service<LoadingState>().loadProgress = 0;
    RestartRoutine(_waitingRoutine, WaitingRoutine());
}

Routine LoadingScreen::WaitingRoutine() {
    // No time limit: the kit always answers in the end.
    while (!BraskKit::isInitialized()) co_await NextFrame{};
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
