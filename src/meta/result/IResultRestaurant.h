#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/Callback.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

class Level;

/// What the level result screens ask of the restaurant loop that opens them. The loop registers itself while it
/// lives; the screens look it up on every use and so never hold on to a customer or a room that has gone.
class IResultRestaurant {
public:
    /// One recipe of the current block of days, for the levels bar.
    struct BlockRecipe {
        /// The icon of the station that this recipe unlocks; null when it unlocks none.
        SpritePtr unlockedStationIcon;
    };

    virtual ~IResultRestaurant() = default;

    /// The level just played; may be null.
    virtual Level* CurrentLevel() = 0;
    /// The reaction of the current recipe's result band that holds the value.
    virtual CustomerReactionType GetReaction(float levelResult) = 0;

    // The customer being served; each does nothing when there is none (any more).
    virtual void PlayCustomerEating() = 0;
    virtual void PlayCustomerReaction(CustomerReactionType reaction) = 0;
    virtual void ShowCustomerComment(CustomerReactionType reaction) = 0;
    virtual void HideCustomerComment() = 0;
    virtual void HideCustomer() = 0;

    /// The current recipe offers the surprise box.
    virtual bool RecipeShowsSurpriseBox() = 0;
    /// The recipe of the current level number is the last of its day.
    virtual bool IsDayFinished() = 0;
    /// Adds 1 to the current level number and brings the next customer.
    virtual void CreateNextLevel() = 0;
    /// Opens the hub over the next level, once its order screen is up; by default there is none.
    virtual void CreateHub() {}
    /// Brings the ordering customer, replacing the shown screen; the reward screens hand over with it.
    virtual void ShowOrderCustomer() {}
    /// The recipe just played unlocks a station whose delivery is due.
    virtual bool ContentRoomNeedShow() = 0;
    /// Builds and shows the delivery room; `onDone` comes once the station has been collected and the room is gone.
    virtual void OpenContentRoom(Callback onDone) = 0;
    /// The recipes of the block of `daysCount` days that holds the current day, and the current one's position.
    virtual std::vector<BlockRecipe> GetBlockRecipes(int daysCount, int& currentRecipeIndex) = 0;

    /// Null while no loop is registered.
    static IResultRestaurant* Current();
    /// The loop registers itself and passes null when it ends.
    static void SetCurrent(IResultRestaurant* restaurant);
};

}  // namespace julienne
