/*
 * Answers the result screens from the restaurant loop's state at the moment of the call: the
 * customer line, the current recipe, its day and the level. Nothing is cached here, and a missing
 * piece turns into a neutral answer such as null, `None`, false or an empty list. The calls that
 * move the game on hand control back to the loop, while the delivery room is run from here and
 * reports its end through a callback.
 */
#include "restaurant/loop/RestaurantResults.h"

#include "camera/CameraController.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareContainer.h"
#include "meta/delivery/ContentItem.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/ContentRoom.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/loop/Restaurant.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/IRecipeDaySet.h"

namespace julienne {

namespace {

// Asks the customer line, not `Restaurant::CurrentCustomer()`; null without a line or a current
// customer, which callers must check.
Customer* ServedCustomer(const Restaurant& restaurant) {
    CustomerController* customers = restaurant.CustomerController();
    return customers ? customers->CurrentCustomer() : nullptr;
}

}  // namespace

Level* RestaurantResults::CurrentLevel() { return _restaurant.CurrentLevelValue(); }

CustomerReactionType RestaurantResults::GetReaction(float levelResult) {
    const std::shared_ptr<IRecipe>& recipe = _restaurant.CurrentRecipe();
    return recipe ? recipe->GetResult(levelResult).customerReactionType : CustomerReactionType::None;
}

void RestaurantResults::PlayCustomerEating() {
    Customer* customer = ServedCustomer(_restaurant);
    if (!customer) return;
    // The dish carried to the result spot when the level finished.
    TablewareContainer* dish = nullptr;
    // Without a level, or when the served dish is not a `TablewareContainer`, `dish` stays null
    // and the customer is still told to eat.
    if (Level* level = _restaurant.CurrentLevelValue())
        dish = dynamic_cast<TablewareContainer*>(Restaurant::ServedDish(*level));
    customer->PlayEatingAnimation(dish, {});
}

void RestaurantResults::PlayCustomerReaction(CustomerReactionType reaction) {
    if (Customer* customer = ServedCustomer(_restaurant)) customer->PlayReaction(reaction);
}

void RestaurantResults::ShowCustomerComment(CustomerReactionType reaction) {
    if (Customer* customer = ServedCustomer(_restaurant)) customer->ShowCommentEmoji(reaction);
}

void RestaurantResults::HideCustomerComment() {
    if (Customer* customer = ServedCustomer(_restaurant)) customer->HideRecipeCommentEmoji();
}

void RestaurantResults::HideCustomer() { _restaurant.HideCustomer({}); }

bool RestaurantResults::RecipeShowsSurpriseBox() {
    const std::shared_ptr<IRecipe>& recipe = _restaurant.CurrentRecipe();
    return recipe && recipe->ShowSurpriseBox();
}

bool RestaurantResults::IsDayFinished() {
    const std::shared_ptr<const IRecipeDaySet>& day = _restaurant.CurrentRecipeSet();
    const std::shared_ptr<IRecipe>& recipe = _restaurant.CurrentRecipe();
    if (!day || !recipe) return false;
    const int index = day->IndexOf(recipe.get());
    // With three recipes only index 2 ends the day. The `index >= 0` test matters for an empty
    // day, where a not-found -1 would equal 0 - 1.
    return index >= 0 && index == day->RecipesCount() - 1;
}

void RestaurantResults::CreateNextLevel() {
    if (StatisticsManager* statistics = StatisticsManager::Instance()) {
        IntPrefsProperty& level = statistics->CurrentLevelNumber();
        // Raised before the next customer is shown, so the loop already sees the new number: 7
        // becomes 8. Without statistics the number stays, but the customer still comes.
        level.Set(level.Value() + 1);
    }
    _restaurant.ShowNewCustomer();
}

void RestaurantResults::CreateHub() { _restaurant.CreateHubOnOrderScreen(); }

void RestaurantResults::ShowOrderCustomer() { _restaurant.ShowOrderCustomer(); }

bool RestaurantResults::ContentRoomNeedShow() {
    // The recipe just played decides, not the schedule's idea of the current one: they differ under a random day.
    const std::shared_ptr<IRecipe>& recipe = _restaurant.CurrentRecipe();
    return recipe && recipe->UnlockedItem() != ContentItemType::None;
}

void RestaurantResults::OpenContentRoom(Callback onDone) {
    Node* roomNode = _restaurant.CreateContentRoom();
    ContentRoom* room = roomNode ? roomNode->Get<ContentRoom>() : nullptr;
    if (!room) {
        Log::Error("The delivery room could not be made; the next level starts without it");
        if (roomNode) roomNode->Destroy();
        // `onDone` has to run on failure too, or the caller would wait for a room that never
        // opens.
        if (onDone) onDone();
        return;
    }
    if (CameraController* camera = _restaurant.CameraController()) {
        camera->StopAllMoves();
        room->Initialize(camera->GetNode());
    }
    // The callback checks this `Ref` when the room closes: a node already gone is skipped, and
    // `onDone` still runs, after the destroy.
    Ref<Node> owned(roomNode);
    room->Show([owned, onDone = std::move(onDone)] {
        if (Node* node = owned.Get()) node->Destroy();
        if (onDone) onDone();
    });
}

std::vector<IResultRestaurant::BlockRecipe> RestaurantResults::GetBlockRecipes(int daysCount, int& currentRecipeIndex) {
    std::vector<BlockRecipe> block;
    currentRecipeIndex = 0;
    ICustomerRecipes* source = _restaurant.recipes.get();
    if (!source) return block;
    // The call also sets `currentRecipeIndex`. One entry is added per recipe, even a null one or
    // one that unlocks nothing, so the index fits the returned list: if only the second of three
    // unlocks an item, the entries are blank, icon, blank.
    for (const std::shared_ptr<IRecipe>& recipe : source->GetBlockRecipes(daysCount, currentRecipeIndex)) {
        BlockRecipe entry;
        if (recipe && recipe->UnlockedItem() != ContentItemType::None) {
            if (std::shared_ptr<ContentItem> item = ContentManager::Instance().FindItem(recipe->UnlockedItem()))
                entry.unlockedStationIcon = item->IconSprite();
        }
        block.push_back(std::move(entry));
    }
    return block;
}

}  // namespace julienne
