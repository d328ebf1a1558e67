/*
 * Registers a template whose builder sets up a camera and canvas rig, then one screen node that
 * carries both the loading component and the progress component. The backdrop, title, station
 * icons and bar are all built under that node. Title and stations add their entrances to a single
 * shared timeline, while the bar hands its moving parts to the progress component.
 */
#include "content/scenes/LoadingScene.h"

#include "content/ui/Ui.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "foundation/app/BraskKitLoadProgress.h"
#include "foundation/app/LoadingScreen.h"
#include "foundation/tween/Timeline.h"

namespace julienne::content {

namespace {

// Less the rim on both sides, this leaves a fill of 752 by 68.
constexpr Vector2 kTrackSize{780, 96};
/// The groove's rim, inside which the fill runs.
constexpr float kRim = 14;

void BuildBackdrop(Node& screen) {
    ui::Picture(screen, {}, {}).Named("Backdrop").Stretch().Tinted(Palette::kMint);
    ui::Picture(screen, "ui/rays", {2200, 2200}).At(0, 330).Tinted(Color::White().WithAlpha(0.28f));
    ui::Picture(screen, "ui/glow", {1250, 1250}).At(0, 330).Tinted(Palette::kCream.WithAlpha(0.9f));
}

/// Pops in when the scene opens, so that nothing appears all at once.
void PopIn(Timeline& timeline, Node& node, float at) {
    // Zero at once, so that a node with a later start does not stand at full size until its turn.
    node.SetLocalScale(0);
    timeline.On(node).At(at).Scale(0.35f, 0, 1, Ease::OutBack);
}

void BuildTitle(Node& screen, Timeline& intro) {
    PopIn(intro, ui::Icon(screen, "icons/chef_hat", 420).At(0, 560), 0);
    PopIn(intro, ui::Title(screen, "Julienne", 210, 960).At(0, 240), 0.08f);
    PopIn(intro, ui::Title(screen, "Slice. Cook. Serve.", 64, 900, Palette::kSoftInk).At(0, 80), 0.16f);
}

/// What the kitchen has in store, above the bar.
void BuildStations(Node& screen, Timeline& intro) {
    const char* stations[] = {"stations/board", "stations/pan", "stations/blender"};
    for (int i = 0; i < 3; ++i) {
        const auto station = ui::Icon(screen, stations[i], 230).At(static_cast<float>(i - 1) * 290, -150);
        // Starts at 0.2, 0.27 and 0.34, after the title's 0, 0.08 and 0.16, so the row pops in
        // from left to right.
        PopIn(intro, station, 0.2f + 0.07f * static_cast<float>(i));
    }
}

void BuildBar(Node& screen, BraskKitLoadProgress& progress) {
    const auto track = ui::Track(screen, kTrackSize).At(Align::kBottom, 0, 520);
    const float fullWidth = kTrackSize.x - 2 * kRim;
    const float height = kTrackSize.y - 2 * kRim;

    // A rounded window that widens over a fill of the bar's full width.
    const auto window = ui::Clip(track, "Window", {0, height}, height / 2).Pivot({0, 0.5f}).At(Align::kLeft, kRim, 0);
    // Pinned to the window's left edge at full width: widening the window uncovers the picture
    // instead of stretching it.
    ui::Picture(window, "ui/fill_green", {fullWidth, height}).Named("Fill").Pivot({0, 0.5f}).At(Align::kLeft, 0, 0);

    // Has the window's left inset, so positions along the rail and the window's width count from
    // the same point.
    const auto rail = ui::Box(track, "PenRail").At(Align::kLeft, kRim, 0);
    const auto pen = ui::Icon(rail, "icons/star", 130).Named("Pen");

    progress.maskTransform = window;
    progress.penTransform = &pen.GetNode();
    // The window starts at width 0, so the full width cannot be read from it and is passed here.
    progress.initialWidthBlablabla = fullWidth;

    ui::Title(screen, "Loading...", 60, 700).At(Align::kBottom, 0, 400);
}

void BuildLoadingScene(Node& scene) {
    const ui::Rig rig = ui::AddRig(scene);
    rig.camera.clearsBackground = true;
    rig.camera.background = Palette::kMint;

    Node& screen = ui::Layer(rig.canvas.GetNode(), "LoadingScreen");
    screen.Add<LoadingScreen>();
    auto& progress = screen.Add<BraskKitLoadProgress>();
    BuildBackdrop(screen);
    Timeline intro = Timeline(screen).PlayOnCreate();
    BuildTitle(screen, intro);
    BuildStations(screen, intro);
    BuildBar(screen, progress);
}

}  // namespace

void RegisterLoadingScene() { Template::Register(kLoadingScene, BuildLoadingScene); }

}  // namespace julienne::content
