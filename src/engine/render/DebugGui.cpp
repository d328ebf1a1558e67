/*
 * Runs ImGui on the engine's input and clock and turns its output into a Shot that is painted like
 * any other. The first widget call of a frame opens an ImGui frame through Gui, later calls add to
 * it, and TakeShot closes it and converts the triangles. ImGui counts y from the top and the
 * engine from the bottom, so pointer, vertices and hit tests are flipped on the way. Panels also
 * record their areas, which Covers checks for the current and the previous frame.
 */
#include "engine/render/DebugGui.h"

#include <imgui.h>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Shot.h"
#include "engine/render/Texture.h"

namespace julienne {
namespace {

/// Widgets read small on a phone-sized picture without this.
constexpr float kFontScale = 1.6f;

/// ImGui's context for one run, and what its last frame covered.
class GuiState {
public:
    // ImGui's functions act on a global current context, so the new one is made current before its
    // settings are touched. Null file names keep ImGui from writing its settings and log to disk.
    // Fetching the pixels also builds the font atlas, which has to exist before the first
    // NewFrame.
    GuiState() {
        _context = ImGui::CreateContext();
        ImGui::SetCurrentContext(_context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.FontGlobalScale = kFontScale;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // ImGui's rows run from the top, and so do its v coordinates, so the rows are kept in that order.
        Bitmap atlas(width, height);
        // Copies the bytes as they are, which relies on Color32 being four bytes in the order red,
        // green, blue, alpha.
        std::memcpy(atlas.pixels.data(), pixels, atlas.pixels.size() * sizeof(Color32));
        _font = std::make_shared<Texture>(std::move(atlas), Sampling{.mipmaps = false});
        ImGui::StyleColorsDark();
    }
    // A copy would destroy the same context a second time.
    GuiState(const GuiState&) = delete;
    ~GuiState() { ImGui::DestroyContext(_context); }

    /// Starts this frame's widgets on first use in the frame.
    void Begin() {
        ImGui::SetCurrentContext(_context);
        // Further widgets of the same frame join the open one; a second NewFrame would drop those
        // already made.
        if (_frame == Time::Frame() && _isOpen) return;
        // Still open from an earlier frame when no shot was taken of it. ImGui wants each frame
        // ended before the next begins, and this is what lets widgets work without drawing.
        if (_isOpen) ImGui::EndFrame();
        // The areas recorded so far become the previous frame's, and the new frame starts with
        // none.
        _lastCovered = std::exchange(_covered, {});
        _frame = Time::Frame();
        _isOpen = true;

        ImGuiIO& io = ImGui::GetIO();
        _screen = Platform::Current().ScreenSize();
        // ImGui is kept from seeing an empty display or a time step of zero, which a hidden window
        // or a paused clock could give.
        io.DisplaySize = {std::max(_screen.x, 1.0f), std::max(_screen.y, 1.0f)};
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-3f);
        const Vector2 pointer = Input::PointerPosition();
        // On a screen 800 high, a pointer at y = 100 from the bottom is at 700 for ImGui.
        io.MousePos = {pointer.x, _screen.y - pointer.y};
        // Touches act as the left mouse button, held down as long as at least one finger is.
        const bool pressed =
            std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.IsLifted(); });
        io.MouseDown[0] = pressed;
        ImGui::NewFrame();
    }

    void Cover(Rect area) { _covered.push_back(area); }

    bool Covers(Vector2 screenPoint) const {
        // Panel areas are stored with y from the top, so the point is flipped rather than every
        // area. The previous frame counts too because the game may ask before this frame's panels
        // have been made.
        const Vector2 point{screenPoint.x, _screen.y - screenPoint.y};
        const auto inside = [&](const Rect& area) { return area.Contains(point); };
        return std::ranges::any_of(_covered, inside) || std::ranges::any_of(_lastCovered, inside);
    }

    // Render also ends the ImGui frame, so the open flag is cleared to stop Begin from ending it
    // again. A frame left over from earlier is not shown.
    std::optional<Shot> TakeShot() {
        if (!_isOpen || _frame != Time::Frame()) return std::nullopt;
        ImGui::SetCurrentContext(_context);
        ImGui::Render();
        _isOpen = false;
        const ImDrawData* data = ImGui::GetDrawData();
        if (!data || data->TotalVtxCount == 0) return std::nullopt;

        // Pixels of the screen as world units, seen straight on.
        View view;
        view.orthographic = true;
        // Puts the world's origin at the lower left corner: an 800 by 600 screen gives a centre of
        // (400, 300) and a half height of 300, so y runs from 0 to 600.
        view.halfHeight = _screen.y / 2;
        view.aspect = _screen.y > 0 ? _screen.x / _screen.y : 1;
        view.position = {_screen.x / 2, _screen.y / 2, -10};
        view.nearClip = 1;
        view.farClip = 100;
        Shot shot;
        shot.view = view;
        DrawSequence sequence(view);
        const FlatStyle style{.texture = _font};
        std::vector<FlatVertex> vertices;
        std::vector<int> indices;
        for (int list = 0; list < data->CmdListsCount; ++list) {
            const ImDrawList& commands = *data->CmdLists[list];
            vertices.clear();
            for (const ImDrawVert& vertex : commands.VtxBuffer) {
                const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(vertex.col);
                vertices.push_back({{vertex.pos.x, _screen.y - vertex.pos.y, 0},
                                    {vertex.uv.x, vertex.uv.y},
                                    Color{colour.x, colour.y, colour.z, colour.w}});
            }
            for (const ImDrawCmd& command : commands.CmdBuffer) {
                indices.clear();
                const ImVec4 clip = command.ClipRect;
                for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
                    int corners[3];
                    // Inverted extremes, so that the first corner sets both bounds.
                    ImVec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
                    for (unsigned corner = 0; corner < 3; ++corner) {
                        // Indices are relative to the command's own offsets; adding them makes
                        // each one count from the start of the list's vertices, as AddTriangles
                        // expects.
                        corners[corner] = static_cast<int>(
                            commands.IdxBuffer[static_cast<int>(command.IdxOffset + i + corner)] + command.VtxOffset);
                        const ImVec2 at = commands.VtxBuffer[corners[corner]].pos;
                        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
                    }
                    // Triangles wholly outside their clip rectangle, such as rows scrolled away, are left out.
                    if (high.x < clip.x || low.x > clip.z || high.y < clip.y || low.y > clip.w) continue;
                    indices.insert(indices.end(), corners, corners + 3);
                }
                // The style is the same throughout, so the sequence merges all commands into one
                // batch and keeps their order.
                sequence.AddTriangles(vertices, indices, style);
            }
        }
        shot.sequences.push_back(std::move(sequence));
        return shot;
    }

private:
    ImGuiContext* _context = nullptr;
    TexturePtr _font;
    std::int64_t _frame = -1;
    bool _isOpen = false;
    Vector2 _screen;
    std::vector<Rect> _covered, _lastCovered;
};

// Widgets get the state here, so whichever comes first in a frame opens it.
GuiState& Gui() {
    GuiState& state = Service<GuiState>();
    state.Begin();
    return state;
}

}  // namespace

bool DebugGui::Panel(const std::string& title, const Callback& contents) {
    GuiState& state = Gui();
    bool open = true;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    // Begin returns false for a collapsed panel, whose contents are then skipped; End is due
    // either way. The area is read in between, while the panel is still ImGui's current window.
    if (ImGui::Begin(title.c_str(), &open)) contents();
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    state.Cover({at.x, at.y, size.x, size.y});
    ImGui::End();
    return open;
}

void DebugGui::Label(const std::string& text) {
    Gui();
    // Takes the text literally, so a percent sign in it is not read as a format.
    ImGui::TextUnformatted(text.c_str());
}

void DebugGui::Field(const std::string& name, const std::string& value) {
    Gui();
    ImGui::Text("%s: %s", name.c_str(), value.c_str());
}

bool DebugGui::Button(const std::string& label) {
    Gui();
    return ImGui::Button(label.c_str());
}

// Asks the service directly instead of Gui, so that a mere question does not open a frame.
bool DebugGui::Covers(Vector2 screenPoint) { return Service<GuiState>().Covers(screenPoint); }

std::optional<Shot> DebugGui::TakeShot() { return Service<GuiState>().TakeShot(); }

}  // namespace julienne
