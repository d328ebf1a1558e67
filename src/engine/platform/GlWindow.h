#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace julienne {

/// A window with a current OpenGL ES 3 context.
class GlWindow {
public:
    /// A resizable portrait window that fits the desktop. Null, with the reason in `problem`, when there is no display
    /// or no GL.
    static std::unique_ptr<GlWindow> Open(const std::string& title, std::string& problem);
    /// A context that needs no display.
    static std::unique_ptr<GlWindow> OpenOffscreen(std::string& problem);

    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return _window; }
    /// Shows the picture in an SVG file as the window's icon; a missing or unreadable file leaves the default one.
    void SetIcon(const std::string& svgFile);

private:
    GlWindow() = default;
    bool Create(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace julienne
