/*
 * Checks that the registered economy, ingredient, fridge and reward content fits together: shop
 * previews, fridge boxes made from a shop item, and a remote settings file that reaches its users.
 * The fixture registers all of it before a test asks a singleton such as ShopManager for data.
 * Boxes arrive asynchronously, so frames are stepped between the request and the checks. The
 * remote test runs one way: the file is written to the data folder, the kit starts, its game
 * config is applied, and the schedule, prizes and offers are read back from their managers.
 */
#include <gtest/gtest.h>

#include "content/cutting/IngredientTemplates.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "cutting/Cuttable.h"
#include "economy/Economy.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Assets.h"
#include "engine/storage/FileSystem.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/RecipeSetup.h"
#include "stations/fridge/FridgeContainer.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class RewardContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterEconomy();
        content::RegisterIngredients();
        content::RegisterFridge();
        content::RegisterRewardScreens();
    }

    // Searches the shop's list in order and gives the first item of the type, or null when the
    // shop has none, so a caller asserts the result before using it.
    static std::shared_ptr<IngredientShopItem> Ingredient(IngredientType type) {
        for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
            if (item->GetIngredientType() == type) return item;
        }
        return nullptr;
    }
};

TEST_F(RewardContentTest, EverySellableIngredientShowsAsItsFilledBoxWithLidAndPremiumDressing) {
    const auto& items = ShopManager::Instance().IngredientsShopItems();
    ASSERT_FALSE(items.empty());
    // Each failure message carries the ingredient's name, because the loop treats all items alike
    // and a bare failure would not tell which one broke.
    for (const auto& item : items) {
        const std::string name = EnumName(item->GetIngredientType());
        Node* preview = Instantiate(item->PreviewTemplate());
        ASSERT_NE(preview, nullptr) << name;
        FridgeContainer* box = preview->GetInChildren<FridgeContainer>(true);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->IngredientType(), item->GetIngredientType()) << name;
        EXPECT_EQ(box->SizeByX(), 2) << name;
        EXPECT_NE(box->coverAnimation.Get(), nullptr) << name;
        // The premium dressing must be present but start inactive. The pointer is asserted first
        // because the next line reads through it.
        ASSERT_NE(box->premiumRoot.Get(), nullptr) << name;
        EXPECT_FALSE(box->premiumRoot->ActiveSelf()) << name;
        const std::vector<Cuttable*> pieces = preview->GetAllInChildren<Cuttable>(true);
        // At least two pieces make the box count as filled, and each piece must be of the
        // ingredient on sale, so a box with a wrong filling fails too.
        EXPECT_GE(pieces.size(), 2u) << name;
        for (const Cuttable* piece : pieces) EXPECT_EQ(piece->ingredientType, item->GetIngredientType()) << name;
        preview->Destroy();
    }
    Step();
}

TEST_F(RewardContentTest, AnIngredientItemMakesItsBoxesOnALaterFrameAndKnowsWhichLive) {
    const std::shared_ptr<IngredientShopItem> kiwi = Ingredient(IngredientType::Kiwi);
    ASSERT_NE(kiwi, nullptr);
    // No box is authored on the item: those that the fridge's tables hold the kiwi in.
    const std::vector<FridgeContainerReferenceData> references = kiwi->ReferenceDatas();
    // The first reference is used all through the rest of the test, so an empty list has to stop
    // it here.
    ASSERT_FALSE(references.empty());
    for (const auto& reference : references) EXPECT_EQ(reference.ingredientType, IngredientType::Kiwi);

    FridgeContainer* made = nullptr;
    int calls = 0;
    // The counter shows when and how often a callback runs, which the pointer alone could not
    // tell.
    kiwi->LoadAndSpawnFridgeContainer(references.front().fridgeContainerType, [&](FridgeContainer* box) {
        made = box;
        ++calls;
    });
    // The kiwi is not kept in this box type, so the request must come to nothing. Its callback
    // raises the same counter, and a count of 1 later proves that only the first request was
    // answered.
    kiwi->LoadAndSpawnFridgeContainer(FridgeContainerType::Steak_2x1, [&](FridgeContainer*) { ++calls; });
    // Still zero straight after both requests: the callback must not run inside the call, even if
    // the box could be had at once.
    EXPECT_EQ(calls, 0);
    Step(2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Type(), references.front().fridgeContainerType);
    // The box comes filled with exactly as many pieces as its reference states.
    EXPECT_EQ(made->Ingredients().size(), static_cast<size_t>(references.front().ingredientsCount));
    EXPECT_EQ(kiwi->SpawnedContainers().size(), 1u);
    // The box's load is held while a box made from it lives, and released with the last one.
    const std::string key = references.front().assetReference.Name();
    EXPECT_EQ(AsyncAssets::HeldLoads(key), 1);
    EXPECT_EQ(kiwi->AsyncOperationHandles().size(), 1u);
    made->GetNode().Destroy();
    // The item's list and the held load are checked one frame after Destroy, which gives the item
    // the chance to notice that its box is gone.
    Step();
    EXPECT_TRUE(kiwi->SpawnedContainers().empty());
    EXPECT_EQ(AsyncAssets::HeldLoads(key), 0);
    EXPECT_TRUE(kiwi->AsyncOperationHandles().empty());
}

TEST_F(RewardContentTest, TheRemoteFileReachesTheScheduleThePrizesAndTheOffers) {
    const std::optional<std::string> text = Assets::ReadFile("remote_config/reward_customers.json");
    ASSERT_TRUE(text);
    Platform& platform = Platform::Current();
    // The file has to be in place before the kit starts, so that the config it hands out
    // afterwards can carry these settings.
    ASSERT_TRUE(platform.Files().WriteAndSync(platform.DataFolder() + "/remote_config.json", *text));
    InstallRecipeServices();
    // Called only so that the manager exists before the configuration is applied; the result is
    // fetched again further down.
    RecipeManager::Instance();
    BraskKit::init({});
    RemoteConfiguration::Apply(BraskKit::gameConfig());

    // The generated schedule: its first recipe brings the prize customer, its second the ingredient seller.
    RecipeManager& recipes = RecipeManager::Instance();
    // True only if the schedule has switched to generated data, without which the first recipe
    // would say nothing about the remote file.
    ASSERT_TRUE(recipes.UseRandomData());
    const auto first = recipes.GetCurrentRecipe().recipe;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ShowRewardCustomer());
    EXPECT_FALSE(first->ShowRewardIngredients());

    // The prize table, with its items found by key.
    const CustomerRewardSettingsInfo& prizes = RewardCustomerManager::Instance().customerRewardSettingsInfo;
    EXPECT_EQ(prizes.seed, 91);
    // The size assertions protect the indexed reads after them: entry 3 may be read because five
    // rewards were found. The expected values mirror reward_customers.json and change with it.
    ASSERT_EQ(prizes.settings.size(), 1u);
    ASSERT_EQ(prizes.settings[0].rewardCustomerRewards.size(), 5u);
    EXPECT_EQ(prizes.settings[0].rewardCustomerRewards[3].showItem->contentKey, "1004");
    EXPECT_EQ(prizes.settings[0].epicRewardsWeights[0].weight, 1);

    // The seller's offers and prices.
    RewardIngredientsData& offers = ShopManager::Instance().GetRewardIngredientsData();
    // The three tables may be unset, so all of them are asserted together before any is read.
    ASSERT_TRUE(offers.rewardIngredientsInfos && offers.epicRewardIngredientsInfos && offers.rewardIngredientsCost);
    EXPECT_EQ(offers.rewardIngredientsInfos->size(), 3u);
    EXPECT_EQ(offers.epicRewardIngredientsInfos->front().ingredientType, IngredientType::Watermelon);
    EXPECT_EQ(offers.rewardIngredientsCost->front().cost1, 40);
    EXPECT_TRUE(offers.CheckIngredients());
}

}  // namespace
}  // namespace julienne
