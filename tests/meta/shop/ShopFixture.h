#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ShellFixture.h"

namespace julienne {

class ShopItemBase;
class ShopPopup;
class ShopScreenTab;

/// The shell with the economy, the skins and the shop registered; the closing of the shop counts its level rebuilds.
class ShopTest : public ShellTest {
protected:
    void SetUp() override;

    /// Opens the shop as the order screen's button does; null when it did not come up.
    ShopPopup* Open();
    /// The tab of the type in the open shop.
    ShopScreenTab* TabOf(ShopPopup& popup, int typeValue) const;
    /// The facade's lines since the last call, without its prefix.
    std::vector<std::string> TakeKitLines();
    void SetCoins(int coins);
    int Coins() const;
    std::shared_ptr<ShopItemBase> Item(const std::string& assetKey) const;

    int rebuilds = 0;
};

}  // namespace julienne
