#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "level/stage/LevelStageType.h"

namespace julienne {

class BasePanel;
class LevelStageRating;
class LevelStageRatingController;
class MTweenAnimation;
class RecipeFeedbackEmoji;
class RectTransform;
class Text;

/// One rated stage on the result screen: its icon, a happy or unhappy face and, on the main fault, a bubble.
class LevelStageFeedbackItem final : public Component {
public:
    Ref<Image> levelStageImage;
    Ref<Image> emotionImage;
    Ref<MTweenAnimation> emotionShowAnimation;
    /// The feedback bubble and its text.
    Ref<BasePanel> emoji;
    Ref<Text> emojiText;
    /// Inside the bubble: the ingredients of a fault that concerns ingredients, in place of the text; may be absent.
    Ref<RecipeFeedbackEmoji> ingredientsEmoji;
    Ref<Node> correctRoot;
    Ref<Node> incorrectRoot;

    julienne::LevelStageType LevelStageType() const { return _levelStageType; }

    void Initialize(julienne::LevelStageType type, SpritePtr stageSprite, SpritePtr faceSprite, bool isCorrect);
    void Show(float delay);
    void ShowEmoji(LevelStageNegativeRatingType fault, const LevelStageRating& rating);

    void OnCreate() override;

private:
    julienne::LevelStageType _levelStageType{};
    Subscription _showTimer;
};

/// The row of rated stages, with at most one bubble on the stage of the level's main fault.
class LevelStagesFeedbackPanel final : public Component {
public:
    struct LevelStageInfo {
        julienne::LevelStageType levelStageType{};
        SpritePtr levelStageSprite;
    };

    Template itemTemplate;
    Ref<RectTransform> itemsLayoutGroup;
    float distanceBetweenItems = 105;
    SpritePtr correctEmotionSprite;
    SpritePtr incorrectEmotionSprite;
    Ref<MTweenAnimation> showAnimation;
    std::vector<LevelStageInfo> levelStageInfos;
    float emojiStartShowDelay = 0.2f;
    float emojiShowDelay = 0.2f;
    Ref<RectTransform> sliderRect;

    const std::vector<Ref<LevelStageFeedbackItem>>& Items() const { return _items; }

    void Initialize(std::shared_ptr<LevelStageRatingController> ratingController);
    void Show();
    void Hide();
    bool TryCreateItem(const LevelStageRating& rating, LevelStageFeedbackItem*& item);

    void OnCreate() override;

private:
    std::vector<Ref<LevelStageFeedbackItem>> _items;
    std::shared_ptr<LevelStageRatingController> _ratingController;
};

}  // namespace julienne
