#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

union SDL_Event;

namespace julienne {

class Engine;

/// The real machine: a window, its fingers and mouse, the wall clock and the player's data folder.
class WindowPlatform final : public Platform {
public:
    /// `folderName` names the data folder below `$XDG_DATA_HOME`.
    WindowPlatform(std::unique_ptr<GlWindow> window, std::string folderName);

    /// Runs an engine, with `startGame` as its first act, until the window is closed or a signal asks it to end.
    void Run(const Callback& startGame);

    Vector2 ScreenSize() const override;
    std::int64_t DateTicks() const override;
    int Entropy() override;
    std::string DataFolder() const override;
    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;
    void Vibrate(float strength, float seconds) override;
    bool WantsSound() const override { return true; }

private:
    /// False when the event ends the game.
    bool Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(const SDL_Event& event, Engine& engine);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void MeasureViewport();
    /// From fractions of the window, measured from its top left.
    Vector2 ToScreen(Vector2 fraction) const;

    std::unique_ptr<GlWindow> _window;
    std::string _folderName;
    Vector2 _drawableSize;
    WindowViewport _viewport;
};

}  // namespace julienne
