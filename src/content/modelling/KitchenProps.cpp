#include "content/modelling/KitchenProps.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "content/modelling/Paths.h"
#include "content/modelling/Patterns.h"
#include "content/modelling/Shapes.h"

namespace julienne::content {

namespace {
/// These textures are laid over whole walls and worktops with `BoxUv`, whose coordinates run far past 0..1.
constexpr Sampling kRepeat{.repeat = true};
}  // namespace

TexturePtr TileTexture(Color tiles) {
    static std::map<std::uint32_t, TexturePtr> textures;
    const auto key = static_cast<std::uint32_t>(tiles.r * 255) << 16 | static_cast<std::uint32_t>(tiles.g * 255) << 8 |
                     static_cast<std::uint32_t>(tiles.b * 255);
    TexturePtr& texture = textures[key];
    if (!texture) {
        texture = Texture::Paint(
            256, 256,
            [tiles](Vector2 uv) {
                const float gu = std::fmod(uv.x * 4, 1.0f), gv = std::fmod(uv.y * 4, 1.0f);
                const bool grout = gu < 0.04f || gv < 0.04f;
                return grout ? Lerp(tiles, Color::Hex(0x7A6A5A), 0.25f) : tiles;
            },
            kRepeat);
    }
    return texture;
}

TexturePtr WoodTexture() {
    static const TexturePtr texture = Texture::Paint(
        256, 256,
        [](Vector2 uv) {
            // Four boards a repeat, each a shade apart, with a grain drawn out along them and a dark seam between, wide
            // enough to survive the blur of a worktop seen from far off.
            const int board = static_cast<int>(uv.y * 4);
            const float across = std::fmod(uv.y * 4, 1.0f);
            const float grain = TilingNoise({uv.x, uv.y * 8}, 3, 32, board);
            const float tone = Hash(board, 3);
            const Color base = Lerp(Color::Hex(0xF2C894), Color::Hex(0xDDA062), tone * 0.7f + grain * 0.45f);
            const float seam = Below(std::min(across, 1 - across), 0.045f, 0.03f);
            return Lerp(base, Color::Hex(0xA86E40), seam * 0.8f);
        },
        kRepeat);
    return texture;
}

TexturePtr StoneTexture() {
    static const TexturePtr texture = Texture::Paint(
        256, 256,
        [](Vector2 uv) {
            // A warm cream with soft clouds and two sizes of fleck, light enough that food and boards stand out on it.
            const float cloud = TilingNoise(uv, 3, 3, 11);
            const Color base = Lerp(Color::Hex(0xF3EBDD), Color::Hex(0xE6DAC6), cloud);
            const float fine = Below(Spots(uv * 40, 5), 0.09f, 0.05f);
            const float coarse = Below(Spots(uv * 14, 9), 0.07f, 0.04f);
            return Lerp(Lerp(base, Color::Hex(0xC9B79F), fine * 0.45f), Color::Hex(0xB59C80), coarse * 0.35f);
        },
        kRepeat);
    return texture;
}

Model Jar(Color contents, float height) {
    const Model glass =
        Lathe(Fillet({{0, 0}, {1.3f, 0}, {1.4f, height}, {1.0f, height + 0.4f}, {0, height + 0.4f}}, 0.25f), 14)
            .Paint(contents);
    const Model lid = Cylinder(1.1f, 0.6f, 0.15f, 14).Move(0, height + 0.6f, 0).Paint(Color::Hex(0xE06A4E));
    return glass + lid;
}

Model Shelf(float width) {
    Model shelf = RoundedBox({width, 0.6f, 4}, 0.2f).Paint(Color::Hex(0xE0A565));
    const Color colours[] = {Color::Hex(0xF6D28B), Color::Hex(0xB5D98A), Color::Hex(0xF2A0A0), Color::Hex(0xFFF4E0)};
    for (int i = 0; i < 4; ++i) {
        shelf += Jar(colours[i], 2.2f + 0.6f * static_cast<float>(i % 2)).Move(-width / 2 + 3 + 5.0f * i, 0.3f, 0);
    }
    return shelf;
}

Model Cupboard(float width) {
    // Few facets: it fills the bottom of the screen but is only ever seen face on.
    Model front = RoundedBox({width, 16, 1}, 0.3f, 1).Move(0, -11, 0).Paint(Color::Hex(0x9FE0C8));
    const float door = width / 2 - 1.4f;
    for (const float x : {-width / 4, width / 4}) {
        front += RoundedBox({door, 12.4f, 0.6f}, 0.4f, 1).Move(x, -10.6f, -0.5f).Paint(Color::Hex(0xB4E9D5));
        front += Rod({x - 2, -5.6f, -1}, {x + 2, -5.6f, -1}, 0.35f, 8).Paint(Color::Hex(0xE0A565));
    }
    return front;
}

Model Plant() {
    Model pot = Lathe(Fillet({{0, 0}, {1.6f, 0}, {2.1f, 3}, {0, 3}}, 0.2f), 14).Paint(Color::Hex(0xE98A5C));
    for (int i = 0; i < 7; ++i) {
        pot += Ellipsoid({0.7f, 2.4f, 0.3f}, 8)
                   .Move(0, 2.2f, 0)
                   .Rotate(25.0f + 8.0f * static_cast<float>(i % 3), 360.0f / 7 * i, 0)
                   .Move(0, 2.6f, 0)
                   .Paint(Color::Hex(0x5FBF6A));
    }
    return pot;
}

}  // namespace julienne::content
