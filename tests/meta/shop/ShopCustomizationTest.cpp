/*
 * Checks which shop items a new level is given, through the hook that the shell's set-up leaves in
 * the level services. The test equips items in the profile and calls the hook again after each
 * change, so it also shows that the answer is worked out at each call and not kept.
 */
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/LevelServices.h"
#include "meta/shop/ShopCustomization.h"
#include "meta/shop/ShopFixture.h"

namespace julienne {

using ShopCustomizationTest = ShopTest;

TEST_F(ShopCustomizationTest, NewLevelsTakeTheEquippedItemOfEachTypeInTypeOrderAndTheDefaultsElse) {
    ASSERT_TRUE(LevelServices::Current().collectCustomization);
    // Keeps two types, so that items of other types do not affect the comparison, and leaves the
    // order as delivered.
    const auto keys = [] {
        std::vector<std::string> found;
        for (const std::shared_ptr<ShopItemBase>& item : LevelServices::Current().collectCustomization())
            if (item->CurrentItemType() == ItemType::Knife || item->CurrentItemType() == ItemType::TablewarePack)
                found.push_back(item->AssetKey());
        return found;
    };
    EXPECT_EQ(keys(), (std::vector<std::string>{"knife_chef", "tableware_classic"}));
    // Equipped before the knife on purpose: the knife still comes first below, so the order
    // follows the type and not the time of equipping.
    StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(ItemType::TablewarePack,
                                                                        Item("tableware_royal")->ContentKey());
    StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(ItemType::Knife,
                                                                        Item("knife_dragon")->ContentKey());
    EXPECT_EQ(keys(), (std::vector<std::string>{"knife_dragon", "tableware_royal"}));
    // A key of another type falls back to the type's default.
    StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(ItemType::Knife,
                                                                        Item("tableware_royal")->ContentKey());
    EXPECT_EQ(keys(), (std::vector<std::string>{"knife_chef", "tableware_royal"}));
}

}  // namespace julienne
