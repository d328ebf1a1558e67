#pragma once

#include "engine/render/Texture.h"

namespace julienne {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins of a nine-slice image that do not stretch.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A texture with a natural size and a nine-slice border, both in design pixels.
struct Sprite {
    TexturePtr texture;
    Vector2 size;
    SpriteBorder border;

    /// An SVG file, by its path below `assets/art` without the extension ("icons/coin"). The root element gives the
    /// size and, in `data-border="left top right bottom"`, the border. `resolution` is texels per design pixel. Loaded
    /// once; a missing file is an error in the log and a magenta square.
    static SpritePtr Load(const std::string& key, float resolution = 1);
    static SpritePtr From(TexturePtr texture, SpriteBorder border = {});
};

}  // namespace julienne
