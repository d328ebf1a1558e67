#pragma once

#include <memory>
#include <vector>

namespace julienne {

class ShopItemBase;

/// For every item type in ascending order, the player's equipped (or the type's default) item: what a new level's
/// stages are dressed with.
std::vector<std::shared_ptr<ShopItemBase>> CollectEquippedItems();

/// Lets new levels take the equipped items, unless the run has its own way already.
void InstallShopCustomization();

}  // namespace julienne
