#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using BitmapTest = EngineTest;

TEST_F(BitmapTest, SvgIsStretchedToTheAskedSizeWithItsTopRowLast) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
        <rect x="0" y="0" width="10" height="5" fill="#FF0000"/><rect x="0" y="5" width="10" height="5" fill="#0000FF"/>
        </svg>)";
    const Bitmap picture = Bitmap::FromSvg(svg, 40, 20);
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 20);
    // The 10 x 10 drawing is stretched to 40 x 20, so its red upper half fills rows 10 to 19 and
    // its blue half rows 0 to 9.
    EXPECT_EQ(picture.At(20, 17), (Color32{255, 0, 0, 255})) << "the top of the drawing is the last row";
    EXPECT_EQ(picture.At(20, 2), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(Bitmap::FromSvg("not a picture", 8, 8).IsEmpty());
}

TEST_F(BitmapTest, BlendLaysStraightAlphaOverAndClipsAtTheEdges) {
    Bitmap base(4, 4, Color::Hex(0x0000FF));
    const Bitmap over(2, 2, Color::Hex(0xFF0000, 0.5f));
    // At (3, -1) the 2 x 2 picture covers x 3 to 4 and y -1 to 0, of which just (3, 0) lies inside
    // the base.
    base.Blend(over, 3, -1);
    // Half of 255 is 127.5: red rounds up, blue down, and the opaque base stays opaque.
    EXPECT_EQ(base.At(3, 0).r, 128);
    EXPECT_EQ(base.At(3, 0).b, 127);
    EXPECT_EQ(base.At(3, 0).a, 255);
    EXPECT_EQ(base.At(2, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(base.At(3, 1), (Color32{0, 0, 255, 255}));
}

TEST_F(BitmapTest, AFailedSaveSaysSo) {
    EXPECT_FALSE(Bitmap(2, 2).SavePng("/nonexistent-folder/picture.png"));
    EXPECT_FALSE(Bitmap().SavePng(platform.DataFolder() + "/empty.png"));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_TRUE(Bitmap(2, 2).SavePng(platform.DataFolder() + "/picture.png"));
}

TEST_F(BitmapTest, SpritesReadTheirSizeAndBorderFromTheArt) {
    const SpritePtr button = Sprite::Load("ui/button_grey");
    EXPECT_EQ(button->size, (Vector2{144, 144}));
    EXPECT_EQ(button->border, (SpriteBorder{54, 54, 54, 68}));
    EXPECT_EQ(Sprite::Load("icons/coin", 2)->texture->Width(), 256);
    EXPECT_EQ(Sprite::Load("ui/button_grey"), button) << "loaded once";

    const SpritePtr missing = Sprite::Load("icons/no such art");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // A sprite that can't be found still has a usable texture, in magenta, so callers get no null.
    EXPECT_EQ(missing->texture->Pixels().At(0, 0), (Color32{255, 0, 255, 255}));
}

}  // namespace
}  // namespace julienne
