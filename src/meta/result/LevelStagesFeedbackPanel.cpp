/*
 * Turns the level's stage ratings into a row of items and plays them in, one face after another,
 * with a bubble on the stage at fault. Initialize has to run before Show: it keeps the rating
 * controller, creates the items and sizes the row and its line by their number. Show then starts a
 * timer for each item and asks the same controller for the main fault, which it passes to the item
 * of the matching stage.
 */
#include "meta/result/LevelStagesFeedbackPanel.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "level/rating/LevelStageRating.h"
#include "level/rating/LevelStageRatingController.h"
#include "meta/result/ResultTweens.h"
#include "restaurant/bubbles/RecipeFeedbackEmoji.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {
namespace {

/// What the bubble says about a fault.
std::string FaultText(LevelStageNegativeRatingType fault) {
    using T = LevelStageNegativeRatingType;
    // The three unsuitable-ingredient faults share one text. None, like a value that has no case
    // here, ends in the neutral text below the switch.
    switch (fault) {
        case T::IncompatiblePairs: return "These don't mix!";
        case T::Cutting: return "Badly cut!";
        case T::FryingQte: return "Overcooked!";
        case T::BlenderQte: return "Not blended!";
        case T::OvenQte: return "Burnt!";
        case T::UnsuitableFryingIngredient:
        case T::UnsuitableBlenderIngredient:
        case T::UnsuitableSaladIngredient: return "Not for this dish!";
        case T::MissedIngredients: return "Something's missing!";
        case T::IncorrectIngredients: return "Wrong ingredient!";
        case T::IncompatibleFoodDecoration: return "Odd topping!";
        case T::None: break;
    }
    return "Hmm...";
}

void ResetLocal(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation(Quaternion());
    node.SetLocalScale(1.0f);
}

}  // namespace

void LevelStageFeedbackItem::OnCreate() {
    SetBegin(emotionShowAnimation.Get());
    // The bubble waits hidden; at most one item of the row shows it.
    if (emoji) emoji->Hide(true, true);
    if (ingredientsEmoji) ingredientsEmoji->GetNode().SetActive(false);
}

void LevelStageFeedbackItem::Initialize(julienne::LevelStageType type, SpritePtr stageSprite, SpritePtr faceSprite,
                                        bool isCorrect) {
    _levelStageType = type;
    if (levelStageImage) levelStageImage->SetSprite(std::move(stageSprite));
    if (emotionImage) emotionImage->SetSprite(std::move(faceSprite));
    if (correctRoot) correctRoot->SetActive(isCorrect);
    if (incorrectRoot) incorrectRoot->SetActive(!isCorrect);
}

void LevelStageFeedbackItem::Show(float delay) {
    // The timer belongs to the item, so each face waits for its own delay, counted from the call.
    _showTimer = Timer::After(this, delay, [this] { PlayForward(emotionShowAnimation.Get()); });
}

void LevelStageFeedbackItem::ShowEmoji(LevelStageNegativeRatingType fault, const LevelStageRating& rating) {
    // The ingredient bubble switches itself off for faults that it has no icons for; the text tells those.
    bool withIngredients = false;
    if (RecipeFeedbackEmoji* ingredients = ingredientsEmoji.Get()) {
        ingredients->Initialize(fault, rating);
        // The active flag is the bubble's answer to Initialize, so it can be read only after that
        // call.
        withIngredients = ingredients->GetNode().ActiveSelf();
        if (withIngredients) ingredients->Show({});
    }
    if (emojiText) {
        // Text and ingredients exclude each other: when the icons show, the text is emptied and
        // its node switched off.
        emojiText->SetText(withIngredients ? std::string() : FaultText(fault));
        emojiText->GetNode().SetActive(!withIngredients);
    }
    if (emoji) emoji->Show(false, true, {});
}

void LevelStagesFeedbackPanel::OnCreate() { SetBegin(showAnimation.Get()); }

bool LevelStagesFeedbackPanel::TryCreateItem(const LevelStageRating& rating, LevelStageFeedbackItem*& item) {
    item = nullptr;
    const auto info = std::find_if(levelStageInfos.begin(), levelStageInfos.end(), [&](const LevelStageInfo& entry) {
        return entry.levelStageType == rating.LevelStageType();
    });
    // A stage type without an entry in levelStageInfos gets no item, and the caller just leaves it
    // out of the row.
    if (info == levelStageInfos.end() || !itemTemplate) return false;
    Node* parent = itemsLayoutGroup ? &itemsLayoutGroup->GetNode() : &GetNode();
    Node* node = Instantiate(itemTemplate, parent);
    item = node ? node->Get<LevelStageFeedbackItem>() : nullptr;
    if (!item) return false;
    // Clears whatever offset, rotation or scale the instance brought along, so that its place
    // comes from the row alone.
    ResetLocal(*node);
    const bool correct = rating.IsCorrect();
    item->Initialize(rating.LevelStageType(), info->levelStageSprite,
                     correct ? correctEmotionSprite : incorrectEmotionSprite, correct);
    return true;
}

void LevelStagesFeedbackPanel::Initialize(std::shared_ptr<LevelStageRatingController> ratingController) {
    _ratingController = std::move(ratingController);
    if (_ratingController) {
        for (const std::shared_ptr<LevelStageRating>& rating : _ratingController->LevelStageRatings()) {
            LevelStageFeedbackItem* item = nullptr;
            if (rating && TryCreateItem(*rating, item)) _items.emplace_back(item);
        }
    }
    const float n = static_cast<float>(_items.size());
    if (RectTransform* layout = itemsLayoutGroup.Get()) {
        layout->SetWidth(distanceBetweenItems * n);
        if (auto* group = layout->GetNode().Get<HorizontalLayoutGroup>()) group->spacing = distanceBetweenItems;
    }
    // No items would give a negative line.
    if (RectTransform* slider = sliderRect.Get()) slider->SetWidth(std::max(0.0f, distanceBetweenItems * (n - 1)));
}

void LevelStagesFeedbackPanel::Show() {
    if (showAnimation) showAnimation->PlayForward();
    for (size_t i = 0; i < _items.size(); ++i) {
        // With both delays at 0.2 the faces start at 0.2, 0.4 and 0.6 seconds.
        if (LevelStageFeedbackItem* item = _items[i].Get())
            item->Show(emojiStartShowDelay + static_cast<float>(i) * emojiShowDelay);
    }
    LevelStageNegativeRatingType fault{};
    std::shared_ptr<LevelStageRating> rating;
    // Without a controller or a negative rating the row shows faces only. The bubble is requested
    // at once and does not wait for its item's face timer.
    if (!_ratingController || !_ratingController->TryGetNegativeInfo(fault, rating) || !rating) return;
    for (const Ref<LevelStageFeedbackItem>& item : _items) {
        if (item && item->LevelStageType() == rating->LevelStageType()) {
            item->ShowEmoji(fault, *rating);
            // Stopping at the first match keeps the row to one bubble, even if two items had the
            // same stage type.
            return;
        }
    }
}

void LevelStagesFeedbackPanel::Hide() {
    if (showAnimation) showAnimation->PlayBackward();
}

}  // namespace julienne
