#pragma once

#include <string>
#include <vector>

#include "level/rating/LevelStageNegativeRatingType.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Text;

/// The bubble with a short comment on the dish: one label per reaction, each with its own texts to draw from.
/// A panel, shown and hidden by its two timelines.
class RecipeCommentEmoji final : public BasePanel {
public:
    struct CommentInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        std::vector<std::string> commentTexts;
        Ref<Text> commentLabel;
    };

    std::vector<CommentInfo> commentInfos;

    void Initialize(CustomerReactionType customerReactionType);

    void OnCreate() override;
};

}  // namespace julienne
