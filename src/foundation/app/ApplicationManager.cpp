/*
 * Runs the application's life from one component. Creation sets up the screen, the child managers,
 * the time controller and the network state; start raises the loaded event and then the start
 * event. Each update steps the time controller unless paused, and goes on with leftover loading
 * work. The events are reached through static methods and live outside the component, so listeners
 * need no instance.
 */
#include "foundation/app/ApplicationManager.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "foundation/app/LoadingScreen.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

namespace {

constexpr int kTargetFrameRate = 60;

struct ApplicationEvents {
    Event<> loaded, start, unload, stop, restart, memoryWarning;
    Event<bool> pause;
};

ApplicationEvents& Events() { return Service<ApplicationEvents>(); }

}  // namespace

Event<>& ApplicationManager::OnGameLoaded() { return Events().loaded; }
Event<>& ApplicationManager::OnGameStart() { return Events().start; }
Event<bool>& ApplicationManager::OnGamePause() { return Events().pause; }
Event<>& ApplicationManager::OnGameUnload() { return Events().unload; }
Event<>& ApplicationManager::OnGameStop() { return Events().stop; }
Event<>& ApplicationManager::OnGameRestart() { return Events().restart; }
Event<>& ApplicationManager::OnGameMemoryWarning() { return Events().memoryWarning; }

void ApplicationManager::OnCreate() {
    // Upright either way up, never on its side.
    Application& application = Application::Current();
    application.portraitOnly = true;
    application.targetFrameRate = kTargetFrameRate;

    // The exchange empties the member first and loops over the taken list, so changes to the
    // member meanwhile do not disturb the loop.
    for (const Template& manager : std::exchange(managers, {})) {
        const Node* prototype = manager.Prototype();
        if (!prototype) continue;
        // The child keeps the local position and rotation of its prototype, under this node.
        Node* made = Instantiate(manager, prototype->LocalPosition(), prototype->LocalRotation(), &GetNode());
        if (!made) continue;
        made->SetName(manager.Name());
        _loadedManagers.emplace_back(made);
    }

    // ChangeTimeScale and TimeController dereference this, so they may be called only from here
    // on.
    _timeController = std::make_unique<TimeScaleController>(Time::Scale());
    // Makes the debug overlay exist from here on.
    _debugGuiListener = CustomGUI::AddOnDebugGUI(this, [] {});

    // The platform answers only yes or no, so any connection is recorded as the local area value.
    _networkReachability.Set(Platform::Current().IsNetworkReachable()
                                 ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable);
}

void ApplicationManager::OnStart() {
    OnGameLoaded().Raise();
    StartGame();
}

void ApplicationManager::OnUpdate() {
    // Unscaled time keeps a change's duration in real seconds, whatever the scale is. The leftover
    // preparations below go on even while paused.
    if (!_isApplicationPaused) _timeController->Step(Time::UnscaledDelta());
    LoadingScreen::ContinuePreparations();
}

void ApplicationManager::OnPause(bool paused) {
    // Only going into a pause saves; coming back just raises the event. The flag set by
    // PauseApplication is separate and is not touched here.
    if (paused) CustomPrefs::Save();
    OnGamePause().Raise(paused);
}

void ApplicationManager::OnQuit() {
    // Raised before the save, so preferences that listeners set while unloading are saved too.
    OnGameUnload().Raise();
    CustomPrefs::Save();
}

void ApplicationManager::OnDestroy() {
    _disposables.Clear();
    _debugGuiListener.Dispose();
    SingletonComponent::OnDestroy();
}

void ApplicationManager::ChangeTimeScale(float resultTimeScale, float duration, std::optional<Curve> curve,
                                         int priority, bool isForced) {
    _timeController->SetTimeScaleDesc({.isForced = isForced,
                                       .priority = priority,
                                       .resultTimeScale = resultTimeScale,
                                       .duration = duration,
                                       .curve = std::move(curve)});
}

bool ApplicationManager::IsNetworkAvailable() const {
    return _networkReachability.Value() != NetworkReachability::NotReachable;
}

void ApplicationManager::PauseApplication() {
    _isApplicationPaused = true;
    Time::SetScale(0);
}

// Sets the scale to 1, not to what it was before the pause.
void ApplicationManager::ResumeApplication() {
    _isApplicationPaused = false;
    Time::SetScale(1);
}

void ApplicationManager::StartGame() { OnGameStart().Raise(); }
void ApplicationManager::StopGame() { OnGameStop().Raise(); }
void ApplicationManager::RestartApplication() { OnGameRestart().Raise(); }

void ApplicationManager::MemoryWarningCallback() {
    OnGameMemoryWarning().Raise();
    CustomPrefs::Save();
}

}  // namespace julienne
