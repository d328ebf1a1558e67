#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

class CustomerReactionIcon;
class MTweenAnimation;

/// The row of the day's customer faces, one per level in day order, revealed one after another.
class DayResultPanel final : public Component {
public:
    /// A `CustomerReactionIcon` template; its instances come from the pool named after it.
    Template iconTemplate;
    /// A horizontal layout.
    Ref<Node> iconsRoot;
    /// May be empty.
    Ref<MTweenAnimation> showAnimation;
    // Seconds from `Show`.
    float iconsShowStartDelay = 0;
    float delayBetweenIconsShow = 0;
    std::vector<Ref<CustomerReactionIcon>> icons;

    /// Gives the old icons back and makes one waiting icon per reaction.
    void Initialize(const std::vector<CustomerReactionType>& reactions);
    void Show();
    void DestroyIcons();
    CustomerReactionIcon* CreateIcon();

    void OnDestroy() override;

private:
    Subscriptions _timers;
};

}  // namespace julienne
