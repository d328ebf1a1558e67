#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/scene/Template.h"
#include "foundation/app/NetworkReachability.h"
#include "foundation/app/TimeScaleController.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

/// The application's root: screen orientation and frame rate, the managers made from templates, the application
/// events, saving the preference store on pause and quit, and the global time scale. Placed in the main scene, whose
/// life it shares.
class ApplicationManager final : public SingletonComponent<ApplicationManager> {
public:
    /// Authored. Each is made a child when the manager is created; then the list is emptied.
    std::vector<Template> managers;

    // Raised for whoever listens; nothing in the game does.
    static Event<>& OnGameLoaded();
    static Event<>& OnGameStart();
    /// With the paused flag.
    static Event<bool>& OnGamePause();
    static Event<>& OnGameUnload();
    static Event<>& OnGameStop();
    static Event<>& OnGameRestart();
    static Event<>& OnGameMemoryWarning();

    /// `duration` is unscaled seconds; a curve of none is linear. See `TimeScaleController`.
    void ChangeTimeScale(float resultTimeScale, float duration, std::optional<Curve> curve, int priority,
                         bool isForced);

    /// Read once, when the manager was created.
    bool IsNetworkAvailable() const;
    const Observable<NetworkReachability>& ApplicationNetworkReachability() const { return _networkReachability; }

    bool IsApplicationPaused() const { return _isApplicationPaused; }
    /// Stops game time until `ResumeApplication`.
    void PauseApplication();
    void ResumeApplication();

    void StartGame();
    void StopGame();
    void RestartApplication();
    /// Raises the memory warning, then saves the preference store.
    void MemoryWarningCallback();

    const std::vector<Ref<Node>>& LoadedManagers() const { return _loadedManagers; }
    TimeScaleController& TimeController() { return *_timeController; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Node>> _loadedManagers;
    Subscriptions _disposables;
    Subscription _debugGuiListener;
    bool _isApplicationPaused = false;
    std::unique_ptr<TimeScaleController> _timeController;
    Observable<NetworkReachability> _networkReachability;
};

}  // namespace julienne
