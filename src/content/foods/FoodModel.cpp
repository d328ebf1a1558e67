/*
 * Bakes a food's design into one texture and one mesh centred on the origin, and cuts that mesh.
 * The painter, the uv remapping and the cut mapper share PictureRect, so a change to the texture
 * layout reaches them together. Meshes are built upright, then tilted, and the axis is set to
 * match. Slice reads the mesh, the body, the axis and the tuning, so the constructor fills these
 * before it halves an icon.
 */
#include "content/foods/FoodModel.h"

#include <algorithm>
#include <array>
#include <map>

#include "cutting/FleshUvMapper.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"

namespace julienne::content {
namespace {

// The texture is four square cells under a white strip, which the vertex-painted trim reads.
constexpr int kCellTexels = 208;
constexpr int kStripTexels = 8;
constexpr int kWidth = 2 * kCellTexels;
constexpr int kHeight = 2 * kCellTexels + kStripTexels;
/// Around each picture, so that filtering does not pick up its neighbours.
constexpr int kMarginTexels = 8;
// The middle of the strip, 4 texels below the top of 424, which keeps filtering clear of the
// pictures.
constexpr Vector2 kWhiteUv(0.5f, 1 - 0.5f * kStripTexels / kHeight);

enum Cell { kSkin, kAcross, kAlong, kShallow, kCellCount };

/// A cut through a ball counts as running along its axis from this cosine down; longer foods need a closer match.
constexpr float kRoundAlongCosine = 0.4f;

// Cells count from the bottom left, two to a row. The picture of cell 3 starts at texel 216 both
// ways, 208 plus the margin, and is 192 texels wide.
Rect PictureRect(int cell) {
    constexpr float kSide = kCellTexels - 2 * kMarginTexels;
    const float left = cell % 2 * kCellTexels + kMarginTexels, bottom = cell / 2 * kCellTexels + kMarginTexels;
    return {left / kWidth, bottom / kHeight, kSide / kWidth, kSide / kHeight};
}

TexturePtr PaintTexture(const FoodDesign& design) {
    const auto orAcross = [&](const FoodDesign::Picture& picture) { return picture ? picture : design.across; };
    const std::array pictures{design.skin, design.across, orAcross(design.along), orAcross(design.shallow)};
    return Texture::Paint(kWidth, kHeight, [pictures](Vector2 uv) {
        // From texel row 416 upwards the second term is at least 4, which makes the strip white.
        const int cell = static_cast<int>(uv.x * 2) + 2 * static_cast<int>(uv.y * kHeight / kCellTexels);
        if (cell >= kCellCount) return Color::White();
        const Rect rect = PictureRect(cell);
        const Vector2 share((uv.x - rect.x) / rect.width, (uv.y - rect.y) / rect.height);
        // In the margins the share runs past its range, to about 1.04, so pictures must answer a
        // little beyond their edges.
        return pictures[cell](cell == kSkin ? share : share * 2 - Vector2::One());
    });
}

}  // namespace

const FoodModel& FoodModel::Of(const Food& food) {
    // A map keeps its entries in place, so returned references outlive later insertions.
    static std::map<IngredientType, FoodModel> models;
    const auto known = models.find(food.type);
    return known != models.end() ? known->second : models.emplace(food.type, food.design()).first->second;
}

FoodModel::FoodModel(const FoodDesign& design) : texture(PaintTexture(design)), _coreDepth(design.coreDepth) {
    const Rect skin = PictureRect(kSkin);
    const Model body =
        design.body.MapUv([&](const Model::Vertex& vertex) { return skin.Min() + skin.Size() * vertex.uv; });
    const Model whole = body + design.trim.MapUv([](const Model::Vertex&) { return kWhiteUv; });

    const float tilt = design.liesDown ? 90 : 0;
    const Vector3 middle = whole.GetBounds().center;
    mesh = whole.Move(-middle).Rotate(tilt, 0, 0).ToMesh();
    _body = body.Move(-middle).Rotate(tilt, 0, 0).ToMesh();
    axis = design.liesDown ? Vector3::Forward() : Vector3::Up();
    iconRotation = Quaternion::Euler(design.iconAngles) * Quaternion::Euler(-tilt, 0, 0);

    const Vector3 size = body.GetBounds().size;
    // The body still has its axis on y here. A watermelon of 1.8 to 2.15 gets 0.4 * 0.837, about
    // 0.335, and a food wider than tall stays at 0.4.
    _alongCosine = kRoundAlongCosine * std::min(size.z / size.y, 1.0f);
    iconMesh = design.iconIsHalved ? Slice({}, axis) : mesh;
}

MeshPtr FoodModel::Slice(Vector3 point, Vector3 normal) const {
    FleshUvMapper flesh;
    Configure(flesh);
    Cleavix::SolidColorMapper white;
    white.fillColor = Color::White();
    return Cleavix::FastHull(*mesh).Split(point, normal, true, &flesh, &white).resultB->GetMesh();
}

void FoodModel::Configure(FleshUvMapper& mapper) const {
    mapper.body = _body;
    mapper.axis = axis;
    mapper.across = PictureRect(kAcross);
    mapper.along = PictureRect(kAlong);
    mapper.shallow = PictureRect(kShallow);
    mapper.alongCosine = _alongCosine;
    mapper.coreDepth = _coreDepth;
}

}  // namespace julienne::content
