/*
 * Builds sprites, either from an SVG file or around a texture that already exists. Load takes the
 * design size and the border from the text of the root element, then hands the same text to
 * Texture, which draws it when its pixels are first needed. Results are shared per key and
 * resolution, so one picture at two resolutions is two textures of equal design size.
 */
#include "engine/render/Sprite.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/FileSystem.h"

namespace julienne {
namespace {

/// The value of an attribute of the SVG root, or empty.
std::string RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) return {};
    const std::size_t end = svg.find('>', root);
    // Looking for width, the match inside stroke-width="2" follows a hyphen and is passed over;
    // the search goes on until the root tag ends.
    for (std::size_t at = svg.find(name + "=\"", root); at != std::string::npos && at < end;
         at = svg.find(name + "=\"", at + 1)) {
        // A whole attribute name, not the tail of a longer one.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(svg[at - 1]))) continue;
        const std::size_t start = at + name.size() + 2;
        const std::size_t close = svg.find('"', start);
        if (close == std::string::npos || close > end) return {};
        return svg.substr(start, close - start);
    }
    return {};
}

// Reads the leading number, so "64px" gives 64, and text without one gives 0, which Load rejects.
float NumberOf(const std::string& text) { return text.empty() ? 0 : std::strtof(text.c_str(), nullptr); }

SpritePtr MissingSprite() {
    static const SpritePtr missing = Sprite::From(std::make_shared<Texture>(Bitmap(16, 16, Color32{255, 0, 255, 255})));
    return missing;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& key, float resolution) {
    static std::map<std::pair<std::string, float>, SpritePtr> loaded;
    // This inserts a null entry at once. On failure it stays null, so a later call tries the file
    // again.
    SpritePtr& sprite = loaded[{key, resolution}];
    if (sprite) return sprite;

    const std::string path = fmt::format("{}/art/{}.svg", Platform::Current().AssetFolder(), key);
    std::optional<std::string> svg = Platform::Current().Files().Read(path);
    const Vector2 size{NumberOf(svg ? RootAttribute(*svg, "width") : ""),
                       NumberOf(svg ? RootAttribute(*svg, "height") : "")};
    if (!svg || size.x <= 0 || size.y <= 0) {
        Log::Error("The art {} cannot be read or has no size", path);
        return MissingSprite();
    }
    auto made = std::make_shared<Sprite>();
    made->size = size;
    // Without the attribute, or with too few numbers, the remaining sides stay 0.
    std::istringstream border(RootAttribute(*svg, "data-border"));
    border >> made->border.left >> made->border.top >> made->border.right >> made->border.bottom;
    // Rounds to the nearest texel and keeps at least one: 25 design pixels at 1.5 make 37.5, hence
    // 38.
    const int width = std::max(1, static_cast<int>(size.x * resolution + 0.5f));
    const int height = std::max(1, static_cast<int>(size.y * resolution + 0.5f));
    made->texture = Texture::FromSvg(std::move(*svg), width, height);
    sprite = made;
    return sprite;
}

SpritePtr Sprite::From(TexturePtr texture, SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    // Must come before the move below, which empties the pointer.
    if (texture) sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

}  // namespace julienne
