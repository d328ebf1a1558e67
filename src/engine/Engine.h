#pragma once

namespace julienne {

class Platform;

/// One run of a game. There is at most one at a time; everything made during it goes when it does.
class Engine {
public:
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    /// Destroys the scene and the services. It does not quit first, so it saves nothing by itself.
    ~Engine();

    static Engine& Current();
    Platform& GetPlatform() const { return _platform; }

    /// Plays one frame, short of drawing it. Does nothing while paused.
    void Step(float realSeconds);
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }
    /// Tells the game that it is about to end.
    void Quit();

private:
    Platform& _platform;
    bool _isPaused = false;
};

}  // namespace julienne
