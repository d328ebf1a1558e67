#pragma once

#include "meta/result/IResultRestaurant.h"

namespace julienne {

class Restaurant;

/// The result screens' view of the restaurant loop. Owned by the `Restaurant` it answers for, which registers it as
/// the current one while it lives; every answer goes through the loop's current customer, recipe and day, so nothing
/// here outlives what it names.
class RestaurantResults final : public IResultRestaurant {
public:
    explicit RestaurantResults(Restaurant& restaurant) : _restaurant(restaurant) {}

    Level* CurrentLevel() override;
    CustomerReactionType GetReaction(float levelResult) override;
    void PlayCustomerEating() override;
    void PlayCustomerReaction(CustomerReactionType reaction) override;
    void ShowCustomerComment(CustomerReactionType reaction) override;
    void HideCustomerComment() override;
    void HideCustomer() override;
    bool RecipeShowsSurpriseBox() override;
    bool IsDayFinished() override;
    void CreateNextLevel() override;
    void CreateHub() override;
    void ShowOrderCustomer() override;
    bool ContentRoomNeedShow() override;
    void OpenContentRoom(Callback onDone) override;
    std::vector<BlockRecipe> GetBlockRecipes(int daysCount, int& currentRecipeIndex) override;

private:
    Restaurant& _restaurant;
};

}  // namespace julienne
