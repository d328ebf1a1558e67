#pragma once

#include <string>
#include <vector>

#include "meta/result/IResultRestaurant.h"
#include "ui/ShellFixture.h"

namespace julienne {

class DefaultResultScreen;

/// Stands in for the restaurant loop and notes what the result screen asks of it.
class FakeResultRestaurant final : public IResultRestaurant {
public:
    Level* CurrentLevel() override { return level; }
    CustomerReactionType GetReaction(float) override { return reaction; }
    void PlayCustomerEating() override { calls.push_back("eat"); }
    void PlayCustomerReaction(CustomerReactionType) override { calls.push_back("react"); }
    void ShowCustomerComment(CustomerReactionType) override { calls.push_back("comment"); }
    void HideCustomerComment() override { calls.push_back("hide comment"); }
    void HideCustomer() override { calls.push_back("hide customer"); }
    bool RecipeShowsSurpriseBox() override { return surpriseBox; }
    bool IsDayFinished() override { return dayFinished; }
    void CreateNextLevel() override { calls.push_back("next level"); }
    void CreateHub() override { calls.push_back("hub"); }
    void ShowOrderCustomer() override { calls.push_back("order customer"); }
    bool ContentRoomNeedShow() override { return delivery; }
    void OpenContentRoom(Callback onDone) override {
        calls.push_back("room");
        roomDone = std::move(onDone);
    }
    std::vector<BlockRecipe> GetBlockRecipes(int, int& currentRecipeIndex) override {
        currentRecipeIndex = current;
        return block;
    }
    int Count(const std::string& call) const;

    Level* level = nullptr;
    CustomerReactionType reaction = CustomerReactionType::Happy;
    bool surpriseBox = false;
    bool dayFinished = false;
    bool delivery = false;
    std::vector<BlockRecipe> block;
    int current = 0;
    Callback roomDone;
    std::vector<std::string> calls;
};

/// The shell with the economy and the result screen, and a fake restaurant registered.
class ResultTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens the level result as the restaurant does; null when it did not come up.
    DefaultResultScreen* Open();
    void StartKit();
    void CloseAdvertisementEarly();
    /// The facade's lines since the last call, without its prefix.
    std::vector<std::string> TakeKitLines();
    /// No reward item: the skin bar stays out of the way.
    void NoSkinRewards();
    void SkinRewards(float progression, float perLevel);
    int Coins() const;
    /// A played level of four rated stages, one kind without an icon, the frying pan with a fault; the restaurant's.
    Level& MakeLevel();

    FakeResultRestaurant restaurant;
};

}  // namespace julienne
