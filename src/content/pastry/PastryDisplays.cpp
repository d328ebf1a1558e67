/*
 * Builds the on-screen displays of the dough, baker and wafflemaker stages. Each builder lays out
 * its nodes under the given box, makes show and hide animations for its titles, hint and bar, and
 * hands the pointers to the stage's display component, which it returns. Nothing here plays those
 * animations; only the hand in the hint is set to move by itself. RegisterPastryDisplays ties each
 * builder to its stage type.
 */
#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "pastry_and_decoration/dough/UIDoughLevelStage.h"
#include "pastry_and_decoration/oven/UIBakerLevelStage.h"
#include "pastry_and_decoration/waffle/UIWafflemakerLevelStage.h"
#include "ui/bars/UIProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

namespace {

// Plain pointers to the two animations PopOf makes; the struct frees neither.
struct Pop {
    MTweenAnimation* show;
    MTweenAnimation* hide;
};

/// Comes in with a small overshoot and goes by shrinking.
Pop PopOf(Node& box, Node& target) {
    // Showing starts at scale 0.3 and alpha 0, just where hiding ends, so one can follow the other
    // without a jump.
    return {&Timeline(box).On(target).Scale(0.35f, 0.3f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get(),
            &Timeline(box).On(target).Scale(0.2f, 1, 0.3f, Ease::InQuad).Fade(0.2f, 1, 0).Get()};
}

/// The hint: a hand that presses, above a line of text.
Node& Hint(Node& box, const char* text) {
    const auto hint = ui::Box(box, "TapToPlay", {900, 420}).At(Align::kBottom, 0, 380);
    const auto hand = ui::Hand(hint, 220).At(0, 70);
    // The scale goes from 1 to 0.85 in 0.55 and back again, so a full press takes 1.1. It works on
    // the hand alone and leaves the box's own scale to the show and hide animations.
    Timeline(hint).On(hand).Scale(0.55f, 1, 0.85f, Ease::InOutSine).Loop(LoopType::PingPong).Endless().PlayOnCreate();
    ui::Title(hint, text, 60, 900).At(0, -130);
    return hint;
}

// Gives back two things: the holder, which the pop animations scale and fade, and through `bar`
// the component that the display fills.
Node& Bar(Node& box, UIProgressBar*& bar) {
    Node& holder = ui::Box(box, "Progress", {900, 120}).At(Align::kTop, 0, -430);
    bar = &BuildFillBar(holder, "Bar", false);
    bar->minFill = 0;
    bar->maxFill = 1;
    bar->fillTime = 0.4f;
    return holder;
}

UILevelStage& BuildDoughDisplay(Node& box) {
    Node& title = ui::Ribbon(box, "Pipe the dough!", 700).At(Align::kTop, 0, -240);
    UIProgressBar* bar = nullptr;
    Node& holder = Bar(box, bar);
    Node& hint = Hint(box, "Hold and drag over the pan");
    const Pop titlePop = PopOf(box, title), barPop = PopOf(box, holder), hintPop = PopOf(box, hint);
    // The callback captures the locals by reference, so it relies on Add running it before
    // returning.
    return box.Add<UIDoughLevelStage>([&](UIDoughLevelStage& display) {
        display.progressBar = bar;
        display.showTitle = titlePop.show;
        display.hideTitle = titlePop.hide;
        display.showProgressBar = barPop.show;
        display.hideProgressBar = barPop.hide;
        display.tapToPlayShowAnimation = hintPop.show;
        display.tapToPlayHideAnimation = hintPop.hide;
    });
}

UILevelStage& BuildBakerDisplay(Node& box) {
    Node& title = ui::Ribbon(box, "Bake it!", 560).At(Align::kTop, 0, -240);
    Node& hint = Hint(box, "Tap when the needle is in the green");
    const Pop titlePop = PopOf(box, title), hintPop = PopOf(box, hint);
    return box.Add<UIBakerLevelStage>([&](UIBakerLevelStage& display) {
        display.showTitle = titlePop.show;
        display.hideTitle = titlePop.hide;
        display.tapToPlayShowAnimation = hintPop.show;
        display.tapToPlayHideAnimation = hintPop.hide;
    });
}

UILevelStage& BuildWafflemakerDisplay(Node& box) {
    Node& doughTitle = ui::Ribbon(box, "Pipe the batter!", 720).At(Align::kTop, 0, -240);
    // Both ribbons have the same anchor and offset, so one has to be hidden when the other shows
    // or they overlap.
    Node& bakeTitle = ui::Ribbon(box, "Baking...", 560, ui::Style::Gold).At(Align::kTop, 0, -240);
    UIProgressBar* bar = nullptr;
    Node& holder = Bar(box, bar);
    Node& hint = Hint(box, "Hold and drag over the form");
    const Pop dough = PopOf(box, doughTitle), bake = PopOf(box, bakeTitle), barPop = PopOf(box, holder),
              hintPop = PopOf(box, hint);

    const auto buttonHolder = ui::Box(box, "BakeHolder", {560, 180}).At(Align::kBottom, 0, 620);
    const auto button = ui::TextButton(buttonHolder, "Bake", "Bake it!", ui::Style::Green);
    auto& wrapper = buttonHolder.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    // Grows the holder from nothing, so the button inside comes along while its own scale stays
    // untouched.
    wrapper.showTween = &Timeline(buttonHolder).On(buttonHolder).Scale(0.3f, 0, 1, Ease::OutBack).Get();

    return box.Add<UIWafflemakerLevelStage>([&](UIWafflemakerLevelStage& display) {
        display.progressBar = bar;
        display.showProgressBar = barPop.show;
        display.hideProgressBar = barPop.hide;
        display.doughShowTitle = dough.show;
        display.doughHideTitle = dough.hide;
        display.doughTapToPlayShowAnimation = hintPop.show;
        display.doughTapToPlayHideAnimation = hintPop.hide;
        display.bakeShowTitle = bake.show;
        display.bakeHideTitle = bake.hide;
        // Baking has no hint of its own, so this is a timeline without steps: the pointer is set,
        // and playing it changes nothing.
        display.bakeTapToPlayHideAnimation = &Timeline(box).Get();
        display.nextStageButton = &wrapper;
    });
}

}  // namespace

void RegisterPastryDisplays() {
    // What is handed over is the builder function, not a finished display, so the box comes from
    // whoever calls it.
    RegisterStageDisplay(LevelStageType::Dough, BuildDoughDisplay);
    RegisterStageDisplay(LevelStageType::Baker, BuildBakerDisplay);
    RegisterStageDisplay(LevelStageType::Wafflemaker, BuildWafflemakerDisplay);
}

}  // namespace julienne::content
