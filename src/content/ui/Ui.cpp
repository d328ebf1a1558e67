/*
 * Builds interface widgets out of nodes: a box is a child with a RectTransform, a component such
 * as an image, text or layout group goes on top of it, and panels, ribbons and buttons are
 * composed from those pieces. The widget handles that come back let placement and naming calls
 * chain. A style selects art by a suffix on the sprite key, and the same lookup supplies the
 * outline of titles. The functions keep no state of their own; what they make lives in the node
 * tree. Later siblings cover earlier ones, so the order of creation matters.
 */
#include "content/ui/Ui.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/PageView.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/render/Camera.h"
#include "foundation/kit/UIAdsChecker.h"

namespace julienne::content::ui {
namespace {

/// In units.
constexpr float kCameraDistance = 40;
constexpr int kCameraOrder = 10;
/// Texels per design pixel. Icons are drawn small and may be shown at twice their size.
constexpr float kIconResolution = 2;
/// A fingertip is wider than a small button.
constexpr float kTouchSlack = 12;

/// The name of a style in the art, and the darkest colour of that art.
struct Look {
    std::string suffix;
    Color edge;
};

// Grey leaves the switch and shares the last return with values outside the enumeration, so a
// caller gets a look in any case. The suffix must match the names of the art files, as it is
// appended to keys such as "ui/button".
Look LookOf(Style style) {
    switch (style) {
        case Style::Green: return {"_green", Color::Hex(0x1F6B33)};
        case Style::Violet: return {"_violet", Color::Hex(0x422A8E)};
        case Style::Gold: return {"_gold", Color::Hex(0x96560C)};
        case Style::Blue: return {"_blue", Color::Hex(0x15598F)};
        case Style::Red: return {"_red", Color::Hex(0x8C2428)};
        case Style::Cream: return {"_cream", Color::Hex(0x9A6C42)};
        case Style::Grey: break;
    }
    return {"_grey", Color::Hex(0x6A627D)};
}

// The size may stay zero where the caller stretches the box over its parent afterwards.
template <class T>
Widget<T> BoxWith(Node& parent, std::string name, Vector2 size = {}) {
    return Widget<T>(Box(parent, std::move(name), size).Add<T>());
}

// Cream gets a plain ink label without an outline; the other styles get a white title edged in
// their own darkest colour.
Widget<Text> Caption(Node& parent, std::string text, float size, float width, Style style) {
    return style == Style::Cream ? Label(parent, std::move(text), size, width)
                                 : Title(parent, std::move(text), size, width, LookOf(style).edge);
}

}  // namespace

Rig AddRig(Node& sceneRoot) {
    Node& root = sceneRoot.AddChild("Interface", kCanvasPosition).SetLayer(Layers::kUI);
    Camera& camera = root.AddChild("Camera", {0, 0, -kCameraDistance}).Add<Camera>([](Camera& lens) {
        lens.orthographic = true;
        // The canvas plane lies 40 units in front of the camera and the far plane at 80, which
        // leaves equal depth on both sides of the canvas.
        lens.farClip = 2 * kCameraDistance;
        lens.cullingMask = Layers::Bit(Layers::kUI);
        lens.order = kCameraOrder;
        // Keeps the picture already drawn, so that the interface lies over it.
        lens.clearsBackground = false;
    });
    // Below this node lengths are in design pixels; the scale turns them back into units.
    Node& surface = Box(root, "Canvas", kDesignSize).GetNode().SetLocalScale(1 / kPixelsPerUnit);
    Canvas& canvas = surface.Add<Canvas>([&](Canvas& screen) {
        screen.camera = &camera;
        screen.designSize = kDesignSize;
    });
    return {camera, canvas, root.AddChild("EventSystem").Add<EventSystem>()};
}

// Unlike the canvas of the rig, this one is given no camera or design size here. With 0.01 units
// per pixel, a box 500 pixels wide spans 5 units.
Widget<RectTransform> WorldCanvas(Node& parent, std::string name, Vector2 size, float unitsPerPixel) {
    const auto box = Box(parent, std::move(name), size);
    box.GetNode().SetLocalScale(unitsPerPixel).Add<Canvas>();
    return box;
}

SpritePtr Art(const std::string& key) { return Sprite::Load(key, key.starts_with("ui/") ? 1 : kIconResolution); }

// Works on the given node itself instead of adding a child, and reuses a RectTransform that is
// already there.
Widget<RectTransform> Root(Node& root, Vector2 size) {
    return Widget(root.GetOrAdd<RectTransform>().SetSizeDelta(size));
}

Widget<RectTransform> Root(Node& root) { return Root(root, {}).Stretch(); }

Widget<RectTransform> Box(Node& parent, std::string name, Vector2 size) {
    return Widget(parent.AddChild(std::move(name)).Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition({}));
}

Widget<RectTransform> Layer(Node& parent, std::string name) { return Box(parent, std::move(name)).Stretch(); }

Widget<RectTransform> Clip(Node& parent, std::string name, Vector2 size, float cornerRadius) {
    const auto box = Box(parent, std::move(name), size);
    box.Add<Mask>().cornerRadius = cornerRadius;
    return box;
}

Widget<HorizontalLayoutGroup> Row(Node& parent, std::string name, float spacing) {
    const auto row = BoxWith<HorizontalLayoutGroup>(parent, std::move(name));
    row->spacing = spacing;
    return row;
}

Widget<VerticalLayoutGroup> Column(Node& parent, std::string name, float spacing) {
    const auto column = BoxWith<VerticalLayoutGroup>(parent, std::move(name));
    column->spacing = spacing;
    return column;
}

// The box fits its cells exactly: one spacing is taken off again because the last column and row
// have no gap after them. Three columns and two rows of 100 by 100 cells with a spacing of 10 give
// 320 by 210.
Widget<GridLayoutGroup> Grid(Node& parent, std::string name, int columns, int rows, Vector2 cellSize, Vector2 spacing) {
    const Vector2 cells{static_cast<float>(columns), static_cast<float>(rows)};
    const auto grid = BoxWith<GridLayoutGroup>(parent, std::move(name), (cellSize + spacing) * cells - spacing);
    grid->alignment = Align::kTopLeft;
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    return grid;
}

Widget<PageView> Pages(Node& parent, std::string name, Vector2 size) {
    const auto box = Clip(parent, std::move(name), size);
    box.Add<HitArea>();
    PageView& view = box.Add<PageView>();
    // Pages belong under this layer, which starts out as large as the clipping box around it.
    view.content = Layer(box, "Content");
    return Widget(view);
}

void BuildPageMarker(Node& root) {
    Root(root, {36, 36});
    Icon(root, "ui/circle", 26).Tinted(Palette::kSoftInk.WithAlpha(0.45f));
    // Created after the dot, so that it covers it when shown: 40 pixels against 26.
    root.Add<PageMarker>().selected = Icon(root, "ui/round_green", 40).Inactive();
}

// Moves the model a quarter of the way from the canvas towards the camera, so that it stands
// before flat widgets. The offset is multiplied by kPixelsPerUnit because the scale of the rig's
// canvas divides by it: 10 units remain. One unit of the model then measures `pixelsPerUnit`
// design pixels.
Node& ModelSpot(Node& parent, std::string name, float pixelsPerUnit) {
    return parent.AddChild(std::move(name), {0, 0, -kCameraDistance / 4 * kPixelsPerUnit}).SetLocalScale(pixelsPerUnit);
}

// Empty art leaves the image without a sprite, which is how Shade gets a flat area of colour.
Widget<Image> Picture(Node& parent, const std::string& art, Vector2 size) {
    const auto image = BoxWith<Image>(parent, art.empty() ? "Picture" : art, size);
    if (!art.empty()) image->SetSprite(Art(art));
    return image;
}

Widget<Image> Icon(Node& parent, const std::string& art, float size) {
    const auto icon = Picture(parent, art, {size, size});
    icon->preserveAspect = true;
    return icon;
}

Widget<Image> Panel(Node& parent, Vector2 size) {
    const auto panel = Picture(parent, "ui/panel", size).Named("Panel");
    panel->raycastTarget = true;
    return panel;
}

Widget<Image> Shade(Node& parent, Color color) {
    const auto shade = Picture(parent, {}, {}).Named("Shade").Stretch().Tinted(color);
    // Takes the pointer over the whole parent, so that touches don't reach what lies behind.
    shade->raycastTarget = true;
    return shade;
}

// `tailAt` is a fraction of the bubble's width: 0.5 hangs the tail from the middle of the lower
// edge.
Widget<Image> Bubble(Node& parent, Vector2 size, float tailAt) {
    const auto bubble = Picture(parent, "ui/bubble", size).Named("Bubble");
    Picture(bubble, "ui/bubble_tail", {80, 68}).At({tailAt, 0}, 0, -12);
    return bubble;
}

Widget<Image> Track(Node& parent, Vector2 size) { return Picture(parent, "ui/track", size).Named("Track"); }

// The track needs its final height before this call, since the insets are worked out once. A track
// half as high as its art has a rim of 0.5 and insets of 6, 6, 6 and 8; a higher one keeps the
// full 12 and 16. Cream uses the art without a suffix.
Widget<Image> Fill(Node& track, Style style, float amount) {
    // The groove's rim shrinks with a track that is lower than its art.
    const float rim = std::min(1.0f, track.GetOrAdd<RectTransform>().Height() / Art("ui/track")->size.y);
    const auto fill = Picture(track, style == Style::Cream ? "ui/fill" : "ui/fill" + LookOf(style).suffix, {})
                          .Named("Fill")
                          .Stretch({12 * rim, 12 * rim, 12 * rim, 16 * rim});
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(amount);
    return fill;
}

// The pivot puts a point near the upper left of the drawing, not its centre, on the position
// given.
Widget<Image> Hand(Node& parent, float size) {
    return Icon(parent, "icons/hand", size).Named("Hand").Pivot({0.28f, 0.88f});
}

Widget<Text> Label(Node& parent, std::string text, float size, float width) {
    const auto label = BoxWith<Text>(parent, "Label", {width, size * 1.2f}).Tinted(Palette::kInk);
    label->SetText(std::move(text));
    label->format.size = size;
    label->effects.weight = 0.008f;
    return label;
}

Widget<Text> Paragraph(Node& parent, std::string text, float size, Vector2 box) {
    const auto label = Label(parent, std::move(text), size).Sized(box.x, box.y);
    label->format.wrap = true;
    return label;
}

Widget<Text> Title(Node& parent, std::string text, float size, float width, Color outline) {
    const auto title = Label(parent, std::move(text), size, width).Tinted(Color::White());
    title->format.letterSpacing = 0.025f;
    // Replaces the effects set by Label as a whole, its weight included.
    title->effects = {.weight = 0.02f,
                      .outlineWidth = 0.085f,
                      .outlineColor = outline,
                      .shadowOffset = {0, -0.06f},
                      .shadowColor = outline};
    return title;
}

// The caption gets 200 pixels less than the ribbon, so `width` has to be greater than that: 700
// leaves 500 for the text.
Widget<Image> Ribbon(Node& parent, std::string text, float width, Style style) {
    const auto ribbon = Picture(parent, "ui/ribbon" + LookOf(style).suffix, {width, 170}).Named("Ribbon");
    Caption(ribbon, std::move(text), 72, width - 200, style).At(0, 22);
    return ribbon;
}

// Three parts: the button's own box, a hit area reaching 12 pixels past it on each side, and a
// face that carries the art. Icons and captions go on the face, so that they follow it. A 120 by
// 80 button takes touches over 144 by 104.
Widget<Button> ArtButton(Node& parent, std::string name, const std::string& art, Vector2 size) {
    const auto button = BoxWith<Button>(parent, std::move(name), size);
    BoxWith<HitArea>(button, "HitArea").Stretch(-kTouchSlack);
    const auto face = Layer(button, "Face");
    if (!art.empty()) face.Add<Image>().SetSprite(Art(art));
    button->face = face;
    return button;
}

// For a height of 100 the icon is 56 wide and centred 62 from the left, ending at 90; the caption
// starts at 95.6. Without an icon both side insets are 34. The lower inset is twice kAboveLip
// because that raises the caption's centre by 12, level with the icon.
Widget<Button> TextButton(Node& parent, std::string name, std::string caption, Style style, Vector2 size,
                          const std::string& icon) {
    constexpr float kPadding = 34;
    constexpr float kAboveLip = 12;
    const auto button = ArtButton(parent, std::move(name), "ui/button" + LookOf(style).suffix, size);
    const float iconSize = icon.empty() ? 0 : size.y * 0.56f;
    if (!icon.empty()) Icon(*button->face, icon, iconSize).At(Align::kLeft, kPadding + iconSize / 2, kAboveLip);
    Caption(*button->face, std::move(caption), size.y * 0.41f, 0, style)
        .Stretch({kPadding + iconSize * 1.1f, 0, kPadding, 2 * kAboveLip});
    return button;
}

Widget<Button> IconButton(Node& parent, std::string name, const std::string& icon, Style style, float size) {
    const auto button = ArtButton(parent, std::move(name), "ui/round" + LookOf(style).suffix, {size, size});
    Icon(*button->face, icon, size * 0.62f).At(0, size * 0.055f);
    return button;
}

// Falls back to the button's own node if it has no face.
void GreyWithoutVideo(const Widget<Button>& button, std::string place) {
    Node& face = button->face ? *button->face : button.GetNode();
    // Over the button's own colour and under its icon and caption.
    const auto cover = Picture(face, "ui/button" + LookOf(Style::Grey).suffix, {}).Named("NoVideo").Stretch();
    // Picture appends the cover as the last child, where it would hide the icon and caption; the
    // face's own image stays beneath its children.
    cover.GetNode().SetSiblingIndex(0);
    auto& checker = button.Add<UIAdsChecker>();
    checker.adsDisableObjects = {&cover.GetNode()};
    checker.rewardedPlace = std::move(place);
    // Comes after both fields are set, so that the first check already works with them.
    checker.CheckAds();
}

Widget<TapArea> TouchArea(Node& parent, std::string name) {
    const auto area = BoxWith<TapArea>(parent, std::move(name)).Stretch();
    area.Add<HitArea>();
    return area;
}

// Searches by type because the depth differs: a ribbon holds its caption directly, a button under
// its face. A button from IconButton has no text to find.
Text* CaptionOf(const Node& widget) { return widget.GetInChildren<Text>(true); }

}  // namespace julienne::content::ui
