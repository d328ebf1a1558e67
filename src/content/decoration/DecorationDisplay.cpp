/*
 * Builds the on-screen controls for the four decoration stages and registers one builder per stage
 * type. A single function template lays out the title, hints, buttons and return rows, so the
 * stages differ only in display class and title text. The timelines made here are handed to the
 * display as its show and hide animations, and nothing in this code plays them. The return button
 * is a separate template, which a display refers to by name.
 */
#include "content/decoration/DecorationTemplates.h"

#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/FoodDecorationReturnButton.h"
#include "pastry_and_decoration/decoration/UIDecorationLevelStages.h"
#include "ui/game/GameScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

using ui::Widget;

namespace {

/// A button that pops in and out with the wrapper's tween.
UIAnimatedButtonWrapper& Wrapped(Widget<RectTransform> holder, Widget<Button> button) {
    // The wrapper and its tween sit on the holder, so the button and caption scale together as its
    // children while the button's own scale is left alone.
    auto& wrapper = holder.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.showTween = &Timeline(holder).On(holder).Scale(0.3f, 0, 1, Ease::OutBack).Get();
    return wrapper;
}

/// A hint: a moving hand over a short line, faded in and out. The show and hide timelines fade two nested groups:
/// the display puts both timelines at their begin states to hide a hint, and a hide timeline that faded the same
/// group would make the hint visible again at its begin.
void Hint(Widget<RectTransform> hint, const char* text, Vector3 handFrom, Vector3 handTo, Ref<MTweenAnimation>& show,
          Ref<MTweenAnimation>& hide) {
    const auto body = ui::Box(hint, "Body", {700, 420});
    const auto hand = ui::Hand(body, 200).At(0, 40);
    ui::Title(body, text, 64, 700).At(0, -150);
    // Keeps a freshly built hint unseen before either timeline has run.
    body.Group().SetAlpha(0);
    // The fade from 1 to 1 on the outer group is needed: a finished hide leaves that group at 0,
    // and without the reset a second show would raise the body to 1 inside an invisible parent.
    show = &Timeline(hint)
                .On(body)
                .Fade(0.3f, 0, 1)
                .On(hint)
                .Fade(0.05f, 1, 1)
                .On(hand)
                .Move(0.8f, handFrom, handTo, Ease::InOutSine)
                .Loop(LoopType::PingPong)
                .Get();
    hide = &Timeline(hint).On(hint).Fade(0.2f, 1, 0).Get();
}

// `Display` must derive from `UILevelStage` and have all the fields assigned below, which are
// matched by name at compile time.
template <class Display>
UILevelStage& BuildDisplay(Node& box, const char* title) {
    auto& display = box.Add<Display>();
    // On a ribbon, as at the pan: the tool waiting over the dish reaches up behind it, and bare letters over the
    // tool did not read.
    const auto heading = ui::Ribbon(box, title, 560).At(Align::kTop, 0, -240);
    heading.Group().SetAlpha(0);
    // Show restarts the scale at 0.6 each time, so hide needs only to fade.
    display.titleShowAnimation = &Timeline(box).On(heading).Fade(0.25f, 0, 1).Scale(0.3f, 0.6f, 1, Ease::OutBack).Get();
    display.titleHideAnimation = &Timeline(box).On(heading).Fade(0.2f, 1, 0).Get();

    // Both hints occupy the same spot, so they are meant to be seen one at a time. Here the hand
    // dips 40 units; in the swipe it climbs 180, from -60 to 120.
    const auto tap = ui::Box(box, "TapHint", {700, 420}).At(Align::kBottom, 0, 980);
    Hint(tap, "Tap a topping", {0, 40, 0}, {0, 0, 0}, display.tapTutorialShowAnimation,
         display.tapTutorialHideAnimation);
    const auto swipe = ui::Box(box, "SwipeHint", {700, 420}).At(Align::kBottom, 0, 980);
    Hint(swipe, "Swipe it up", {0, -60, 0}, {0, 120, 0}, display.swipeTutorialShowAnimation,
         display.swipeTutorialHideAnimation);

    const auto skipHolder = ui::Box(box, "SkipHolder", {520, 170}).At(Align::kBottom, 0, 200);
    display.nextStageButton = &Wrapped(skipHolder, ui::TextButton(skipHolder, "Done", "Done", ui::Style::Green));
    // Sits 180 above the Done holder, more than either one's height (170 and 160), so both can
    // show without overlapping.
    const auto premiumHolder = ui::Box(box, "PremiumHolder", {520, 160}).At(Align::kBottom, 0, 380);
    const auto unlock = ui::TextButton(premiumHolder, "Unlock", "Unlock", ui::Style::Violet, {520, 160}, "icons/video");
    ui::GreyWithoutVideo(unlock, BaseDecoration::kPremiumRewardedPlace);
    display.premiumDecorationButton = &Wrapped(premiumHolder, unlock);

    const auto defaults = ui::Row(box, "DefaultReturns", 40).At(Align::kBottomLeft, 150, 230);
    const auto premium = ui::Row(box, "PremiumReturns", 40).At(Align::kBottomLeft, 150, 420);
    // This name must match the one registered in `RegisterDecorationDisplays`.
    display.returnButtonTemplate = Template::Named("Decoration.ReturnButton");
    display.returnButtonInfos = {{FoodDecorationValueType::Default, &defaults.GetNode()},
                                 {FoodDecorationValueType::Premium, &premium.GetNode()}};
    return display;
}

void BuildReturnButton(Node& root) {
    const auto holder = ui::Box(root, "ReturnHolder", {150, 150});
    const auto button = ui::IconButton(holder, "Return", "icons/back", ui::Style::Cream, 140);
    // Alpha and scale are animated on the holder, leaving the root's own transform untouched for
    // the row it is placed in.
    holder.Group().SetAlpha(0);
    // The callback captures locals by reference, so it must run before this function returns.
    root.Add<FoodDecorationReturnButton>([&](FoodDecorationReturnButton& panel) {
        panel.button = button;
        panel.showAnimation = &Timeline(root).On(holder).Fade(0.2f, 0, 1).Scale(0.3f, 0.5f, 1, Ease::OutBack).Get();
        panel.hideAnimation = &Timeline(root).On(holder).Fade(0.2f, 1, 0).Get();
    });
}

}  // namespace

void RegisterDecorationDisplays() {
    Template::Register("Decoration.ReturnButton", BuildReturnButton);
    // The explicit return type matters: a plain lambda would deduce a value and drop the reference
    // to the display living on the box.
    RegisterStageDisplay(LevelStageType::HotDishDecoration, [](Node& box) -> UILevelStage& {
        return BuildDisplay<UIHotDishDecorationLevelStage>(box, "Decorate");
    });
    RegisterStageDisplay(LevelStageType::SaladDecoration, [](Node& box) -> UILevelStage& {
        return BuildDisplay<UISaladDecorationLevelStage>(box, "Dress");
    });
    RegisterStageDisplay(LevelStageType::PieDecoration, [](Node& box) -> UILevelStage& {
        return BuildDisplay<UIPieDecorationLevelStage>(box, "Top it");
    });
    RegisterStageDisplay(LevelStageType::WaffleDecoration, [](Node& box) -> UILevelStage& {
        return BuildDisplay<UIWaffleDecorationLevelStage>(box, "Top it");
    });
}

}  // namespace julienne::content
