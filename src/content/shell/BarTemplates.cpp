#include <string>

#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "ui/bars/ProgressBarStage.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/bars/UIProgressBar.h"

namespace julienne::content {
namespace {

constexpr Vector2 kBarSize{760, 84};

/// A reward marker: a star that lights up and swells once the progress passes it, with its reward below.
void BuildMarker(Node& root) {
    ui::Root(root, {110, 110});
    auto& marker = root.Add<ProgressBarStage>();
    const auto dim = ui::Icon(root, "icons/star_empty", 110).Named("Unreached");
    const auto lit = ui::Icon(root, "icons/star", 110).Named("Reached");
    lit.Group().SetAlpha(0);
    marker.rewardLabel = ui::Title(root, "0", 44, 160).At(0, -85);
    marker.achievementAnimation =
        &Timeline(root).On(lit).Fade(0.15f, 0, 1).Scale(0.3f, 0.6f, 1, Ease::OutBack).On(dim).Fade(0.15f, 1, 0).Get();
    // The last marker has no "next" tick beyond it.
    marker.disabledObjectsAtMaxStage = {&ui::Picture(root, "ui/marker", {16, 60}).Named("Tick").At(0, 70).GetNode()};
}

}  // namespace

/// A fill bar in its groove; its fill moves between 0.1 and 0.9 of the groove, as the markers expect.
UIProgressBar& BuildFillBar(Node& parent, std::string name, bool staged) {
    const auto track = ui::Track(parent, kBarSize).Named(std::move(name));
    const auto fill = ui::Fill(track, ui::Style::Green, 0.1f);
    fill->fillMethod = FillMethod::Horizontal;
    if (!staged) {
        return track.GetNode().Add<UIProgressBar>([&](UIProgressBar& bar) { bar.progressBar = fill; });
    }
    const auto markers = ui::Box(track, "Markers", kBarSize);
    return track.GetNode().Add<StagedProgressBar>([&](StagedProgressBar& bar) {
        bar.progressBar = fill;
        bar.stageTemplate = Template::Named(kProgressMarker);
        bar.stageParent = markers;
    });
}

void RegisterBars() {
    Template::Register(kProgressMarker, BuildMarker);
    Template::Register("Bar.Fill", [](Node& root) {
        ui::Root(root, kBarSize);
        BuildFillBar(root, "Bar", false);
    });
    Template::Register("Bar.Staged", [](Node& root) {
        ui::Root(root, kBarSize);
        BuildFillBar(root, "Bar", true);
    });
}

}  // namespace julienne::content
