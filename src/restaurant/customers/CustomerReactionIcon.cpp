/*
 * Picks the sprite for a reaction, the first matching entry winning, and plays the icon's
 * entrance.
 */
#include "restaurant/customers/CustomerReactionIcon.h"

#include "engine/canvas/Image.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void CustomerReactionIcon::Initialize(CustomerReactionType customerReactionType) {
    for (const IconData& data : iconDatas) {
        if (data.customerReactionType != customerReactionType) continue;
        if (iconImage) iconImage->SetSprite(data.iconSprite);
        break;
    }
    // Holds the icon at the entrance's first pose until `Show`; called after `Show`, it would
    // rewind the entrance.
    if (showAnimation) showAnimation->SetBeginState();
}

void CustomerReactionIcon::Show() {
    if (showAnimation) showAnimation->PlayForwardFromStart();
}

}  // namespace julienne
