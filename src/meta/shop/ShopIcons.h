#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace julienne {

class ShopItemBase;

/// The pictures of shop items in the interface. The content draws them (from each item's preview model) and installs
/// the source; without one, cells show no picture.
class ShopIcons {
public:
    using Source = std::function<TexturePtr(const ShopItemBase& item)>;

    static void SetSource(Source source);
    /// The item's open icon, or null.
    static TexturePtr Icon(const ShopItemBase& item);
};

}  // namespace julienne
