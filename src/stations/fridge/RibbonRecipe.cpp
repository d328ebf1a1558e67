/*
 * Fills the recipe ribbon and keeps it in step with the scales and the spawn controller. Init
 * rebuilds the icons, then subscribes to the scales' ingredient event, which drives the ticks, and
 * to the spawn controller's mass factor, which drives the bar. Show and Hide play the animations
 * and call back at their end, or at once when there is no animation. Init must run before Show,
 * which reveals the crosses on the icons that Init made.
 */
#include "stations/fridge/RibbonRecipe.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "foundation/pool/ObjectCreator.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"
#include "stations/fridge/KitchenScalesContainer.h"
#include "stations/fridge/RibbonIngredientIcon.h"
#include "ui/bars/StagedProgressBar.h"

namespace julienne {

void RibbonRecipe::Init(FridgeLevelStage& stage, RecipeResultType resultType,
                        const std::vector<RecipeIngredientInfo>& infos) {
    const auto sprite = recipeResultTypeToSprite.find(resultType);
    for (const Ref<Image>& ref : recipeResultImages)
        if (Image* image = ref) image->SetSprite(sprite != recipeResultTypeToSprite.end() ? sprite->second : nullptr);

    // Icons of the previous recipe go back before the list is cleared, since the list is what
    // leads to them here.
    for (const Ref<RibbonIngredientIcon>& ref : _ingredients)
        if (RibbonIngredientIcon* icon = ref) PoolExtension::ReturnToPoolOrDestroy(icon->GetNode());
    _ingredients.clear();

    if (Node* view = noIngredientsView) view->SetActive(infos.empty());
    if (Node* view = ingredientsView) view->SetActive(!infos.empty());
    if (!infos.empty()) {
        for (const RecipeIngredientInfo& info : infos) {
            const Template icon = Template::Named(std::string(kIconTemplatePrefix) + EnumName(info.type));
            if (!icon) continue;
            auto* created = ObjectCreator::CreateObject<RibbonIngredientIcon>(icon, ingredientsRoot, true, true);
            if (!created) continue;
            created->Init(info.type, info.isCorrect);
            _ingredients.push_back(created);
        }
        if (Node* view = ingredientsView) {
            if (auto* rect = view->Get<RectTransform>()) {
                // Counts the icons really created, not the recipe's entries. With the default
                // widths, three icons give 220 + 70 * 2 = 360; one icon or none gives 220. The
                // height stays as it was.
                const float width = singleIngredientViewWidth +
                                    additionalViewWidthPerIngredient *
                                        static_cast<float>(std::max<int>(static_cast<int>(_ingredients.size()) - 1, 0));
                rect->SetSizeDelta({width, rect->SizeDelta().y});
            }
        }
    }
    // Puts the ribbon at the start of its show animation, ready for Show to play it.
    if (MTweenAnimation* show = showAnimation) show->SetBeginState();

    if (KitchenScalesContainer* scales = stage.GetKitchenScalesContainer()) {
        scales->GetIngredientEvent().Add(
            this, [this](IngredientType type, IngredientEmotion, bool entered) { OnIngredientEvent(type, entered); });
    }

    std::vector<ProgressBarStage::Data> steps;
    int maxCount = 0;
    // The largest count is the full bar, so counts of 2, 5 and 10 put their steps at 0.2, 0.5 and
    // 1. It has to be known before the first step is placed.
    for (const IngredientCountInfo& info : stage.IngredientCountInfos()) maxCount = std::max(maxCount, info.count);
    for (const IngredientCountInfo& info : stage.IngredientCountInfos()) {
        // No count above 0: every step sits at the start rather than at 0 / 0.
        const float factor = maxCount > 0 ? static_cast<float>(info.count) / static_cast<float>(maxCount) : 0.0f;
        steps.push_back({factor, info.coinsReward});
    }
    StagedProgressBar* bar = massProgressBar;
    if (bar) bar->Initialize(steps);
    if (IngredientsSpawnController* spawner = stage.IngredientsSpawnController(); spawner && bar) {
        // Ends the subscription to an earlier controller first, so that only the current one moves
        // the bar.
        _massFactor.Dispose();
        _massFactor = spawner->MassFactor().Subscribe(this, [this](const float& value) {
            if (StagedProgressBar* progress = massProgressBar) progress->UpdateFill(value, false);
        });
    }
}

// Ticks or unticks the first icon of the kind and stops there. A kind without an icon, such as one
// outside the recipe, changes nothing.
void RibbonRecipe::OnIngredientEvent(IngredientType type, bool entered) {
    for (const Ref<RibbonIngredientIcon>& ref : _ingredients) {
        RibbonIngredientIcon* icon = ref;
        if (!icon || icon->IngredientType() != type) continue;
        if (entered) {
            icon->ShowReadyIndicator();
        } else {
            icon->HideReadyIndicator();
        }
        return;
    }
}

void RibbonRecipe::Show(Callback onFinish) {
    // A hide still under way would end after this show and put the ribbon away again: the panel's immediate hide
    // leaves it waiting while the panel is off, and it resumes once the panel comes back.
    if (MTweenAnimation* hide = hideAnimation) {
        hide->Stop();
        hide->OnSetEndState().RemoveAll();
    }
    GetNode().SetActive(true);
    if (MTweenAnimation* show = showAnimation) {
        // Hooked up before the animation starts, so that an end reached straight away is still
        // reported.
        OnNextEnd(*show, this, [onFinish] {
            if (onFinish) onFinish();
        });
        show->PlayForwardFromStart();
    } else if (onFinish) {
        onFinish();
    }
    // Init left the crosses hidden; they appear once the show has begun, without waiting for its
    // end.
    for (const Ref<RibbonIngredientIcon>& ref : _ingredients)
        if (RibbonIngredientIcon* icon = ref) icon->TryShowForbidden();
}

void RibbonRecipe::Hide(bool fromStart, Callback onFinish) {
    // The node goes inactive before the callback runs, so a callback that shows the ribbon again
    // isn't undone.
    auto done = [this, onFinish] {
        GetNode().SetActive(false);
        if (onFinish) onFinish();
    };
    MTweenAnimation* hide = hideAnimation;
    if (!hide) {
        done();
        return;
    }
    OnNextEnd(*hide, this, done);
    if (fromStart) {
        hide->PlayForwardFromStart();
    } else {
        hide->PlayForward();
    }
}

}  // namespace julienne
