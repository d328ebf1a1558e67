#pragma once

#include <string>

#include "content/ui/Palette.h"
#include "content/ui/Widget.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TapArea.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace julienne {
class Camera;
class Canvas;
class EventSystem;
class PageView;
}  // namespace julienne

/// The building blocks of every screen (see docs/interface.md). Each adds a child in the middle of `parent`, on top of
/// what is there. Lengths are design pixels; art is named by its path below `assets/art`, such as "icons/coin".
namespace julienne::content::ui {

inline constexpr Vector2 kDesignSize{1080, 1920};
inline constexpr float kPixelsPerUnit = 100;
/// The middle of the screen's canvas: far from the kitchen, and such that world height 30 is in the upper third.
inline constexpr Vector3 kCanvasPosition{0, 24, -600};

/// Green goes on, violet plays a video, gold costs coins, blue costs gems or navigates, red closes, cream is a lesser
/// choice and grey cannot be afforded.
enum class Style { Green, Violet, Gold, Blue, Red, Cream, Grey };

/// What a scene needs to show an interface. Screens go below `canvas`.
struct Rig {
    Camera& camera;
    Canvas& canvas;
    EventSystem& eventSystem;
};
Rig AddRig(Node& sceneRoot);
/// A canvas on a 3D object, seen from its -z side.
Widget<RectTransform> WorldCanvas(Node& parent, std::string name, Vector2 size, float unitsPerPixel);

SpritePtr Art(const std::string& key);

// Rectangles without a look.

/// Makes the root of a template a rectangle of a size...
Widget<RectTransform> Root(Node& root, Vector2 size);
/// ...or one that fills its parent.
Widget<RectTransform> Root(Node& root);
Widget<RectTransform> Box(Node& parent, std::string name, Vector2 size = {});
/// A box that fills its parent.
Widget<RectTransform> Layer(Node& parent, std::string name);
/// A box that clips what is in it.
Widget<RectTransform> Clip(Node& parent, std::string name, Vector2 size, float cornerRadius = 0);
Widget<HorizontalLayoutGroup> Row(Node& parent, std::string name, float spacing = 0);
Widget<VerticalLayoutGroup> Column(Node& parent, std::string name, float spacing = 0);
/// Sized for `rows` rows, and filled from the top left.
Widget<GridLayoutGroup> Grid(Node& parent, std::string name, int columns, int rows, Vector2 cellSize, Vector2 spacing);
/// A swiped, clipped view. Its pages go below `content`.
Widget<PageView> Pages(Node& parent, std::string name, Vector2 size);
/// Makes the root of a template one of a page view's dots.
void BuildPageMarker(Node& root);
/// A place for a 3D model or particles, in front of the canvas. A unit below it is `pixelsPerUnit` long.
Node& ModelSpot(Node& parent, std::string name, float pixelsPerUnit);

// Pictures. Only panels and shades stop a finger.

/// Art stretched or sliced to a size; a plain rectangle when `art` is empty.
Widget<Image> Picture(Node& parent, const std::string& art, Vector2 size);
/// Art in its own proportions inside a square. With no `art` it waits for a sprite from the game.
Widget<Image> Icon(Node& parent, const std::string& art, float size);
/// The wood-framed cream board of a popup. Keep content 60 from its edges.
Widget<Image> Panel(Node& parent, Vector2 size);
/// Darkens everything behind it.
Widget<Image> Shade(Node& parent, Color color = Palette::kShade);
/// A speech bubble whose tail hangs 50 below it, `tailAt` of the way along.
Widget<Image> Bubble(Node& parent, Vector2 size, float tailAt = 0.5f);
/// A bar's dark groove...
Widget<Image> Track(Node& parent, Vector2 size);
/// ...and a horizontal fill that lies in it. Cream gives a white one to tint.
Widget<Image> Fill(Node& track, Style style, float amount = 1);
/// The pointing hand. Its pivot is the fingertip.
Widget<Image> Hand(Node& parent, float size = 240);

// Text. It shrinks rather than leave its width; a width of 0 sets no limit.

/// Dark, for panels, cards and bubbles.
Widget<Text> Label(Node& parent, std::string text, float size = 48, float width = 0);
/// A label that wraps.
Widget<Text> Paragraph(Node& parent, std::string text, float size, Vector2 box);
/// White with an outline, to be read over anything.
Widget<Text> Title(Node& parent, std::string text, float size = 80, float width = 0, Color outline = Palette::kInk);
/// A ribbon, 170 high, with its title. Any style but cream and grey.
Widget<Image> Ribbon(Node& parent, std::string text, float width, Style style = Style::Red);

// Buttons. `name` is what the playtest driver presses. More can be put on a button's `face`.

/// A blank button that looks like any art, or like nothing when `art` is empty.
Widget<Button> ArtButton(Node& parent, std::string name, const std::string& art, Vector2 size);
/// With a caption and, to the left of it, an optional icon.
Widget<Button> TextButton(Node& parent, std::string name, std::string caption, Style style = Style::Green,
                          Vector2 size = {520, 170}, const std::string& icon = {});
/// Round, with an icon.
Widget<Button> IconButton(Node& parent, std::string name, const std::string& icon, Style style = Style::Blue,
                          float size = 140);
/// Greys a video offer out while no video is ready for `place`, and gives it back its colour when one is: a press on
/// it then plays nothing and pays nothing. For a button made by `TextButton`.
void GreyWithoutVideo(const Widget<Button>& button, std::string place);
/// An invisible area that fills its parent and reports presses.
Widget<TapArea> TouchArea(Node& parent, std::string name);

/// The first text on a button, ribbon or anything else.
Text* CaptionOf(const Node& widget);

}  // namespace julienne::content::ui
