/*
 * Opens an SDL window with an OpenGL ES 3 context, either on the desktop or on SDL's offscreen
 * driver. Both factories set their hints, start SDL video and then share one creation step; on
 * failure they return null and put the reason in the caller's string. The object owns the window
 * and context from the moment each exists, so a half-finished attempt is cleaned up by the
 * destructor.
 */
#include "engine/platform/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Bitmap.h"

namespace julienne {

namespace {

constexpr int kPreferredHeight = 960;

// Takes 95% of the usable height, rounded down to a multiple of 16 so that the 9:16 width comes
// out whole: 768 gives 729, then 720, and a width of 405.
int HeightForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPreferredHeight;
    // Leaves room for a title bar.
    return std::min(kPreferredHeight, desktop.h * 19 / 20 / 16 * 16);
}

/// SDL falls back on these when it finds no display, and would run the game where nobody can see it.
bool IsInvisibleDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, std::string& problem) {
    std::unique_ptr<GlWindow> window(new GlWindow());
    // Fingers and the mouse are told apart here, so SDL must not turn one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without either, the display libraries would print their own complaints before SDL gives up.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        problem = "there is no display to open a window on";
        return nullptr;
    }
    // The driver name is read only after SDL has started, since it is null before that and a
    // string_view cannot be made from null.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        problem = "there is no display to open a window on";
        return nullptr;
    }
    const int height = HeightForDesktop();
    if (!window->Create(title, height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        problem = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->_window, 180, 320);
    // Acts on the current context, so it has to follow Create.
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffscreen(std::string& problem) {
    std::unique_ptr<GlWindow> window(new GlWindow());
    // Override priority beats a driver chosen in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && window->Create("", 16, 16, SDL_WINDOW_HIDDEN)) return window;
    problem = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
    return nullptr;
}

bool GlWindow::Create(const std::string& title, int width, int height, unsigned flags) {
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    return _context != nullptr;
}

void GlWindow::SetIcon(const std::string& svgFile) {
    std::ifstream file(svgFile, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Bitmap picture = Bitmap::FromSvg(svg, 128, 128);
    if (picture.width <= 0 || picture.height <= 0) return;
    // Bitmaps keep their bottom row first; SDL wants the top one first.
    std::vector<Color32> rows(picture.pixels.size());
    // With 128 rows, row 0 is filled from row 127.
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(&picture.pixels[static_cast<std::size_t>(picture.height - 1 - row) * picture.width], picture.width,
                    &rows[static_cast<std::size_t>(row) * picture.width]);
    // The surface borrows the pixels in `rows`, which must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

// The context goes before the window it was made for, and video shuts down last.
GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace julienne
