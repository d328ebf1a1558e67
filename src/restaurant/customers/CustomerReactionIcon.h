#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

class Image;
class MTweenAnimation;

/// The face icon of one served customer on the day's result panel.
class CustomerReactionIcon final : public Component {
public:
    struct IconData {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        SpritePtr iconSprite;
    };

    std::vector<IconData> iconDatas;
    Ref<Image> iconImage;
    /// May be empty.
    Ref<MTweenAnimation> showAnimation;

    /// Keeps the present sprite when no entry has that reaction.
    void Initialize(CustomerReactionType customerReactionType);
    void Show();
};

}  // namespace julienne
