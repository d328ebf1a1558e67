/*
 * Supplies the on-screen half of the fridge stage: a builder for its display and one icon template
 * per food. Control enters through the registration call that `RegisterFridge` makes last, which
 * hands over builders rather than finished nodes. The display builder assembles widgets under the
 * node it is given and stores pointers to them, and to the tweens that move them, in the stage
 * display, the ribbon and the button wrapper. Ribbon and icons are tied together by template name
 * alone, so both sides must use `RibbonRecipe::kIconTemplatePrefix`.
 */
#include <algorithm>

#include "content/foods/FoodModel.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "foundation/tween/Timeline.h"
#include "stations/fridge/RibbonIngredientIcon.h"
#include "stations/fridge/RibbonRecipe.h"
#include "stations/fridge/UIFridgeLevelStage.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

namespace {

constexpr float kIconSize = 120;

/// A food's icon model turned to face the player, with the forbidden cross over it and a tick at its corner.
void BuildIcon(Node& root, const Food& food) {
    ui::Root(root, {kIconSize, kIconSize});
    ui::Picture(root, "ui/round_cream", {kIconSize, kIconSize});
    const FoodModel& model = FoodModel::Of(food);
    const Vector3 size = model.iconMesh->GetBounds().size;
    // The 0.01 floor keeps the division below finite for a mesh with no extent. A food whose
    // longest side is 4 gets 96 / 4 = 24, so small and large foods fill the same four fifths of
    // the icon.
    const float longest = std::max({size.x, size.y, size.z, 0.01f});
    Node& spot = ui::ModelSpot(root, "Food", (kIconSize * 0.8f) / longest);
    Node& prop = AddProp(spot, "Model", model.iconMesh, Material::Create("lit", Color::White(), model.texture));
    prop.SetLocalRotation(model.iconRotation);
    auto& icon = root.Add<RibbonIngredientIcon>();
    icon.forbiddenMark = &ui::Icon(root, "icons/forbidden", kIconSize * 0.95f).Named("Forbidden").GetNode();
    icon.readyMark = &ui::Icon(root, "icons/tick", 56).Named("Ready").At(42, -42).GetNode();
}

}  // namespace

UILevelStage& BuildFridgeDisplay(Node& box) {
    auto& display = box.Add<UIFridgeLevelStage>();
    // Under the stage's title, where the other stages have theirs, and clear of the next button beside it; the
    // fridge's top row of boxes begins below the bar's numbers.
    const auto holder = ui::Box(box, "Ribbon", {900, 300}).At(Align::kTop, 0, -485);
    // The ribbon sits on the holder, the parent of both panel and title, so one tween on the
    // holder carries everything.
    auto& ribbon = holder.Add<RibbonRecipe>();
    display.ribbonRecipe = &ribbon;
    const auto panel = ui::Panel(holder, {900, 300});
    // The title rides with the panel as it drops in.
    ui::Ribbon(holder, "Pick the food!", 700).At(0, 245);

    const auto dish = ui::Icon(panel, "", 170).At(Align::kLeft, 110, 35);
    ribbon.recipeResultImages = {Ref<Image>(&*dish)};
    ribbon.recipeResultTypeToSprite = {{RecipeResultType::HotDish, ui::Art("dishes/hot_dish")},
                                       {RecipeResultType::Drink, ui::Art("dishes/drink")},
                                       {RecipeResultType::Salad, ui::Art("dishes/salad")},
                                       {RecipeResultType::Pie, ui::Art("dishes/pie")},
                                       {RecipeResultType::Waffle, ui::Art("dishes/waffle")}};

    const auto withIcons = ui::Box(panel, "IngredientsView", {220, 150}).At(Align::kLeft, 210, 35);
    // With the pivot on the left edge, a change of width extends the view to the right and leaves
    // its start beside the dish.
    withIcons->SetPivot({0, 0.5f});
    const auto row = ui::Row(withIcons, "Icons", 10);
    ribbon.ingredientsRoot = row;
    ribbon.ingredientsView = withIcons;
    ribbon.singleIngredientViewWidth = 150;
    // One more icon takes 130: its own 120 plus the row's 10. Three icons need 380, and 150 + 2 *
    // 130 = 410 holds them, so change these widths along with `kIconSize` or the row's gap.
    ribbon.additionalViewWidthPerIngredient = 130;
    const auto without = ui::Label(panel, "Take anything you like!", 48, 560).At(Align::kLeft, 500, 35);
    ribbon.noIngredientsView = without;

    // The cast is unchecked and relies on `BuildFillBar` returning a `StagedProgressBar` for these
    // arguments.
    auto& bar = static_cast<StagedProgressBar&>(BuildFillBar(panel, "MassBar", true));
    bar.GetNode().SetLocalPosition({0, -88, 0});
    ribbon.massProgressBar = &bar;
    // It drops in from above the screen's top edge to its place under the counters.
    const Vector3 place = holder.GetNode().LocalPosition(), above = place + Vector3{0, 800, 0};
    // Both tweens keep the place read above, so the holder must be positioned before this point.
    // Raised by 800 from -485, it stands 315 over the top edge, more than its height of 300.
    ribbon.showAnimation = &Timeline(holder).On(holder).Move(0.3f, above, place, Ease::OutBack).Get();
    ribbon.hideAnimation = &Timeline(holder).On(holder).Move(0.25f, place, above, Ease::InQuad).Get();

    const auto hand = ui::Hand(box, 220).At(40, -260);
    hand.Group().SetAlpha(0);
    display.tutorialHandShowAnimation = &Timeline(hand)
                                             .On(hand)
                                             .Fade(0.3f, 0, 1)
                                             .Then()
                                             .Move(0.6f, {0, 0, 0}, {-40, -60, 0}, Ease::InOutSine)
                                             .Loop(LoopType::PingPong)
                                             .Endless()
                                             .Get();
    display.tutorialHandHideAnimation = &Timeline(hand).On(hand).Fade(0.2f, 1, 0).Get();
    // No tween is added to this timeline, so the display has an animation to play but nothing
    // moves.
    display.announcerHideAnimation = &Timeline(box).Get();

    const auto skipHolder = ui::Box(box, "SkipHolder", {360, 150}).At(Align::kBottom, 0, 260);
    const auto skip = ui::TextButton(skipHolder, "Skip", "Done", ui::Style::Green, {340, 140});
    auto& wrapper = skipHolder.Add<UIAnimatedButtonWrapper>();
    wrapper.button = skip;
    wrapper.label = ui::CaptionOf(skip.GetNode());
    // The tween scales the holder, not the button, whose own scale stays untouched.
    wrapper.showTween = &Timeline(skipHolder).On(skipHolder).Scale(0.3f, 0, 1, Ease::OutBack).Get();
    display.nextStageButton = &wrapper;
    return display;
}

void RegisterFridgeDisplay() {
    for (const Food& food : AllFoods()) {
        // The builder keeps this pointer and reads the food when it runs, so the entries of
        // `AllFoods()` must outlive the templates.
        const Food* entry = &food;
        Template::Register(std::string(RibbonRecipe::kIconTemplatePrefix) + EnumName(food.type),
                           [entry](Node& root) { BuildIcon(root, *entry); });
    }
    RegisterStageDisplay(LevelStageType::Fridge, BuildFridgeDisplay);
}

}  // namespace julienne::content
