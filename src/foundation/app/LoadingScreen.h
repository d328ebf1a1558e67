#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace julienne {

/// Runs the start-up of the loading scene: waits, a frame at a time, for the publisher's kit, then shows its banner,
/// applies the remote configuration and loads the main scene, reporting the load's progress.
class LoadingScreen final : public Component {
public:
    static constexpr const char* kMainScene = "SampleScene";

    /// The main scene's load, 0..1; 0 until it starts.
    static float LoadProgress();

    /// Queues work that the main scene would otherwise do on its first frame, such as building models: while the
    /// kit starts, the loading scene spends a few milliseconds a frame on it, and leaves what it did not reach to
    /// `ContinuePreparations`. A step must change nothing but caches.
    static void AddPreparation(std::function<void()> step);
    /// Goes on with what the loading scene left, in frames whose work is light; called once a frame by the game.
    static void ContinuePreparations();
    /// Whether the queued preparations run at all (they do unless told otherwise), for this process: without them
    /// every model is built when it is first used, which must play the same.
    static void SetPreparing(bool preparing);

    /// Copies the kit's remote configuration into the settings and the profile.
    static void ApplyRemote();

    void OnStart() override;

private:
    Routine WaitingRoutine();

    Subscription _waitingRoutine;
};

}  // namespace julienne
