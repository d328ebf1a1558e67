/*
 * Checks that the shop preview shows the equipped item's model in a render target of its own, and
 * that the shop item button shows one state at a time. Building a preview waits for a later frame,
 * so the tests step the engine between a request and what they expect of it. Swapping the model
 * within the shown type is expected at once, with no step between. Equipped items, game settings
 * and coins are shared state, which the tests write directly before reading the result.
 */
#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopItemButton.h"
#include "meta/shop/ShopScreenScene.h"
#include "meta/shop/UIShopPreview.h"

namespace julienne {

namespace {

// Doomed scenes are left out, so a scene that can still be found while it waits to be destroyed is
// not taken for a second live one.
int Count(const std::vector<ShopScreenScene*>& scenes, ItemType type) {
    int count = 0;
    for (const ShopScreenScene* scene : scenes) count += !scene->IsDoomed() && scene->ItemType() == type;
    return count;
}

}  // namespace

class ShopPreviewTest : public ShopTest {
protected:
    UIShopPreview& MakePreview(Vector2 size) {
        Node& root = Node::Create("Preview");
        // The rectangle must be on the node before the preview is added, because the callback
        // below fetches it from there.
        root.Add<RectTransform>().SetSizeDelta(size);
        return root.Add<UIShopPreview>([&](UIShopPreview& preview) {
            preview.previewRect = root.Get<RectTransform>();
            preview.shopScreenSceneTemplates = {Template::Named("Shop.Scene.Knife"),
                                                Template::Named("Shop.Scene.TablewarePack")};
        });
    }
    std::vector<ShopScreenScene*> Scenes() const { return Node::FindAllInScene<ShopScreenScene>(); }
    // Gives null both without a scene and without a live model in it, so the tests assert on the
    // result before they read its name.
    Node* Model(const UIShopPreview& preview) const {
        return preview.PreviewScene() ? preview.PreviewScene()->currentObject.Get() : nullptr;
    }
};

TEST_F(ShopPreviewTest, TheFirstBuildMakesATargetOfTwiceTheTruncatedRectangleAndTheEquippedModelFarAway) {
    UIShopPreview& preview = MakePreview({300.7f, 200.2f});
    // Adding the preview only asks for the build; nothing exists until frames have run.
    EXPECT_EQ(preview.PreviewScene(), nullptr);
    Step(2);
    ASSERT_NE(preview.CurrentRenderTarget(), nullptr);
    // 300.7 x 200.2 is cut to 300 x 200 and then doubled. Doubling first would give a width of
    // 601.
    EXPECT_EQ(preview.CurrentRenderTarget()->Width(), 600);
    EXPECT_EQ(preview.CurrentRenderTarget()->Height(), 400);
    ASSERT_NE(preview.PreviewScene(), nullptr);
    EXPECT_EQ(preview.PreviewScene()->GetNode().Position(), UIShopPreview::kScenePosition);
    ASSERT_NE(Model(preview), nullptr);
    EXPECT_EQ(Model(preview)->Name(), "KnifePreviewChef");
    EXPECT_EQ(preview.PreviewScene()->CurrentCamera()->target, preview.CurrentRenderTarget());
}

TEST_F(ShopPreviewTest, RequestsInOneFrameBuildOnceTheTypeAskedForLast) {
    UIShopPreview& preview = MakePreview({300, 200});
    Step(2);
    preview.ShowPreview(ItemType::TablewarePack);
    preview.ShowPreview(ItemType::Knife);
    preview.ShowPreview(ItemType::TablewarePack);
    Step(2);
    // The knife scene built before the requests must be gone as well, and three requests leave one
    // scene, not two of the same type.
    EXPECT_EQ(Count(Scenes(), ItemType::TablewarePack), 1);
    EXPECT_EQ(Count(Scenes(), ItemType::Knife), 0);
    ASSERT_NE(Model(preview), nullptr);
    EXPECT_EQ(Model(preview)->Name(), "TablewarePreviewClassic");

    // A type without a scene keeps the one shown.
    preview.ShowPreview(ItemType::Coins);
    Step(2);
    EXPECT_EQ(Count(Scenes(), ItemType::TablewarePack), 1);
}

TEST_F(ShopPreviewTest, EquippingTheShownTypeSwapsOnlyTheModelAndAnotherTypeSwitchesTheScene) {
    UIShopPreview& preview = MakePreview({300, 200});
    Step(2);
    // The reference turns false when the scene is destroyed, which lets the test ask about it
    // after the switch below.
    const Ref<ShopScreenScene> scene = preview.PreviewScene();
    const RenderTargetPtr target = preview.CurrentRenderTarget();
    ShopEquippedItems& equipped = StatisticsManager::Instance()->CurrentShopEquippedItems();
    equipped.EquipItem(ItemType::Knife, Item("knife_santoku")->ContentKey());
    // No step comes before these checks: the model must change inside the call that equips the
    // item, while the scene and its target stay the same objects.
    EXPECT_EQ(preview.PreviewScene(), scene.Get());
    EXPECT_EQ(preview.CurrentRenderTarget(), target);
    ASSERT_NE(Model(preview), nullptr);
    EXPECT_EQ(Model(preview)->Name(), "KnifePreviewSantoku");

    equipped.EquipItem(ItemType::TablewarePack, Item("tableware_royal")->ContentKey());
    // Another type needs a new scene, and that is built on a later frame like a request.
    Step(2);
    EXPECT_FALSE(scene);
    ASSERT_NE(Model(preview), nullptr);
    EXPECT_EQ(Model(preview)->Name(), "TablewarePreviewRoyal");
}

TEST_F(ShopPreviewTest, DisablingWhileBuildsWaitLeavesNoTargetAndNoScene) {
    // The build asked for on enabling is replaced by the request, and the request dies with the disabling.
    UIShopPreview& preview = MakePreview({300, 200});
    preview.ShowPreview(ItemType::TablewarePack);
    preview.SetEnabled(false);
    // One frame more than the other tests give a build, so a request that survived the disabling
    // would have shown itself by now.
    Step(3);
    EXPECT_FALSE(preview.HasPendingBuild());
    EXPECT_EQ(preview.CurrentRenderTarget(), nullptr);
    EXPECT_EQ(preview.PreviewScene(), nullptr);
    EXPECT_EQ(Count(Scenes(), ItemType::TablewarePack) + Count(Scenes(), ItemType::Knife), 0);
}

TEST_F(ShopPreviewTest, TheItemButtonShowsOneStateAndFormatsItsLabelWithTheCollectReward) {
    // Set before the button is made, since its label is read straight afterwards without any call
    // to refresh it.
    GameSettings::Instance().collectXReward = 5;
    Node& root = Node::Create("Button");
    Node& open = root.AddChild("Open");
    Node& closed = root.AddChild("Closed");
    auto& button = root.Add<ShopItemButton>([&](ShopItemButton& made) {
        made.label = &root.AddChild("Label").Add<Text>();
        made.coinsShopItem = Item("gems_10");
        made.costValue = Assets::Load<CostValue>("cost_coins_gems");
        made.buttonStates = {{ShopItemButton::ButtonState::Open, &open}, {ShopItemButton::ButtonState::Close, &closed}};
    });
    EXPECT_EQ(button.label->GetText(), "+5");
    EXPECT_FALSE(open.ActiveSelf());
    EXPECT_TRUE(closed.ActiveSelf());
    SetCoins(5000);
    // The state is chosen again here: the button that started closed has to open now that there
    // are 5000 coins.
    button.CheckState();
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(closed.ActiveSelf());
}

}  // namespace julienne
