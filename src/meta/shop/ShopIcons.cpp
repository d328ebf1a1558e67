/*
 * Keeps one replaceable icon source for the program and asks it for a picture on each request.
 */
#include "meta/shop/ShopIcons.h"

#include "engine/core/Service.h"

namespace julienne {

namespace {
struct IconSource {
    ShopIcons::Source source;
};
}  // namespace

void ShopIcons::SetSource(Source source) { Service<IconSource>().source = std::move(source); }

TexturePtr ShopIcons::Icon(const ShopItemBase& item) {
    const Source& source = Service<IconSource>().source;
    // Calling an empty std::function would throw, so an unset source gives null.
    return source ? source(item) : nullptr;
}

}  // namespace julienne
