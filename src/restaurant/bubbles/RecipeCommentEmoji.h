#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

class MTweenAnimation;
class Text;

/// The bubble with a short comment on the dish: one label per reaction, each with its own texts to draw from.
/// Shown and hidden like a panel, by its two timelines.
class RecipeCommentEmoji final : public Component {
public:
    struct CommentInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        std::vector<std::string> commentTexts;
        Ref<Text> commentLabel;
    };

    std::vector<CommentInfo> commentInfos;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    void Initialize(CustomerReactionType customerReactionType);
    void Show(bool immediately, bool fromStart, Callback onShow);
    void Hide(bool immediately, bool fromStart);
    bool IsShown() const;

    void OnCreate() override;
};

}  // namespace julienne
