/*
 * Owns the lifetime of a run and fixes the order of work within a frame. Step feeds time and input
 * in first, then runs fixed steps, updates and late updates, and closes with the end-of-frame work
 * of the scene, memory and audio. Pausing and quitting pass through here too, so that input, sound
 * and the scene hear of them together.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Scene.h"

namespace julienne {

namespace {
Engine* current = nullptr;
}

Engine::Engine(Platform& platform) : _platform(platform) {
    if (current) Fatal("only one engine can run at a time");
    // Code that ran without an engine may have left services behind.
    Services::DestroyAll();
    current = this;
    Memory::Configure();
    Random::Seed(platform.Entropy());
}

Engine::~Engine() {
    Application::Current().isPlaying = false;
    // The scene goes before the services, and `current` is cleared last, so Engine::Current()
    // still works during the teardown.
    Scene::Current().DestroyEverything();
    Services::DestroyAll();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) Fatal("no engine is running");
    return *current;
}

void Engine::Step(float realSeconds) {
    if (_isPaused) return;
    Scene& scene = Scene::Current();
    Time::BeginFrame(realSeconds);

    Input::BeginFrame();
    EventSystem::Dispatch();

    // This body can run several times in a frame or not at all, depending on the time gathered.
    while (Time::NextFixedStep()) {
        scene.RunFixedUpdates();
        Timer::RunFixedStep();
        Physics::RunFixedStep();
        Routine::RunFixedStep();
    }

    scene.RunUpdates();
    Timer::RunFrame();
    Routine::RunFrame();

    scene.RunLateUpdates();
    Physics::EndFrame();

    scene.EndFrame();
    Memory::EndFrame();

    AudioSystem::Current().EndFrame(Time::UnscaledDelta());
}

void Engine::SetPaused(bool paused) {
    // The exchange yields the former flag, so repeating the same request has no effect.
    if (std::exchange(_isPaused, paused) == paused) return;
    if (paused) Input::CancelTouches();
    AudioSystem::Current().SetPaused(paused);
    Scene::Current().SendPause(paused);
}

void Engine::Quit() {
    Application& application = Application::Current();
    if (!application.isPlaying) return;
    Scene::Current().SendQuit();
    // The scene hears of the quit before these listeners, and isPlaying drops only after both.
    application.onQuitting.Raise();
    application.isPlaying = false;
}

}  // namespace julienne
