/*
 * Keeps a shared list of timed lines and turns those still alive into one ribbon mesh per view.
 * Draw only records; Collect drops expired lines and builds the mesh anew, because the ribbons'
 * width and facing depend on the camera.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/View.h"

namespace julienne {
namespace {

/// Of the picture's height.
constexpr float kThickness = 0.002f;

struct DebugLine {
    Vector3 from, to;
    Color color;
    double until;
};

struct DebugLineList {
    std::vector<DebugLine> lines;
};

}  // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float seconds) {
    Service<DebugLineList>().lines.push_back({from, to, color, Time::Now() + std::max(seconds, 0.0f)});
}

void DebugLines::Collect(const View& view, std::vector<DrawItem>& items) {
    std::vector<DebugLine>& lines = Service<DebugLineList>().lines;
    const double now = Time::Now();
    // A line of 0 seconds ends exactly at the time it was drawn. The strict comparison keeps it
    // for every camera of that frame and drops it once the clock moves on.
    std::erase_if(lines, [now](const DebugLine& line) { return line.until < now; });
    if (lines.empty()) return;
    Mesh mesh;
    for (const DebugLine& line : lines) {
        // Measured at the line's middle and held at the near plane or beyond, so that a line
        // behind the camera gets no negative width.
        const float depth = std::max(Dot((line.from + line.to) * 0.5f - view.position, view.Forward()), view.nearClip);
        // Where the picture is 20 units high, the ribbon is 20 * 0.002 = 0.04 units wide, so lines
        // look equally thick at any depth.
        const float width = 2 * view.HalfSizeAt(depth).y * kThickness;
        LineRenderer::AppendRibbon(mesh, {line.from, line.to}, width, line.color, view);
    }
    DrawItem item;
    item.mesh = Share(std::move(mesh));
    item.material = StandardMaterials::Overlay();
    item.bounds = item.mesh->GetBounds();
    item.transient = true;
    items.push_back(std::move(item));
}

}  // namespace julienne
