#include "economy/items/ShopItemBase.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shot.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopIcons.h"

namespace julienne {

using ShopIconsTest = ShopTest;

TEST_F(ShopIconsTest, EachPictureShowsOnlyItsOwnItemAlsoWhenSeveralAreDrawnInOneFrame) {
    const auto itemsIn = [&](const std::string& key) -> size_t {
        const auto target = std::dynamic_pointer_cast<const RenderTarget>(ShopIcons::Icon(*Item(key)));
        return target && target->GetShot() ? target->GetShot()->items.size() : 0;
    };
    const size_t chef = itemsIn("knife_chef");
    ASSERT_GT(chef, 0u);
    // The same model twice over: a picture taken beside the last one's studio would show both.
    EXPECT_EQ(itemsIn("knife_santoku"), chef);
    EXPECT_EQ(itemsIn("knife_cleaver"), chef);
    // Drawn once a run.
    EXPECT_EQ(ShopIcons::Icon(*Item("knife_chef")), ShopIcons::Icon(*Item("knife_chef")));
    EXPECT_GT(itemsIn("tableware_royal"), 0u);
}

}  // namespace julienne
