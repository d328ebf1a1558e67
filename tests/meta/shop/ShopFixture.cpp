/*
 * Sets up the shop on top of the shell and wraps the steps the shop tests share: opening the
 * popup, finding a tab, reading logged lines and changing coins. Registration has to precede Open,
 * which shows the popup by its type, and the log is cleared last so that start-up lines do not
 * reach a test.
 */
#include "meta/shop/ShopFixture.h"

#include "content/shop/ShopTemplates.h"
#include "content/skins/SkinModels.h"
#include "economy/Economy.h"
#include "economy/items/ShopItemBase.h"
#include "engine/serialization/Assets.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/ShopScreenTab.h"
#include "ui/screens/GUIManager.h"

namespace julienne {

void ShopTest::SetUp() {
    ShellTest::SetUp();
    RegisterEconomy();
    content::RegisterSkinModels();
    content::RegisterShop();
    // Set anew for each test, because the function captures this fixture.
    ShopPopup::RebuildLevel() = [this] { ++rebuilds; };
    log.infos.clear();
}

ShopPopup* ShopTest::Open() {
    auto* popup = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop));
    Step(3);
    return popup;
}

ShopScreenTab* ShopTest::TabOf(ShopPopup& popup, int typeValue) const {
    for (const Ref<ShopScreenTab>& tab : popup.Tabs()) {
        if (tab && static_cast<int>(tab->ItemType()) == typeValue) return tab.Get();
    }
    // Null when the shop has no tab of the type.
    return nullptr;
}

std::vector<std::string> ShopTest::TakeKitLines() {
    std::vector<std::string> lines;
    // Empties the log while reading it; lines without the prefix are dropped too, not kept for the
    // next call.
    for (const std::string& line : std::exchange(log.infos, {})) {
        if (line.starts_with(BraskKitManager::kPrefix))
            lines.push_back(line.substr(std::string(BraskKitManager::kPrefix).size()));
    }
    return lines;
}

void ShopTest::SetCoins(int coins) { StatisticsManager::Instance()->CoinsCount().Set(coins); }
int ShopTest::Coins() const { return StatisticsManager::Instance()->CoinsCount().Value(); }

std::shared_ptr<ShopItemBase> ShopTest::Item(const std::string& assetKey) const {
    return Assets::Load<ShopItemBase>(assetKey);
}

}  // namespace julienne
