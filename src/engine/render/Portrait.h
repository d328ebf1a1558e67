#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Texture.h"

namespace julienne {

class Node;

/// How a model poses for its picture. It is centred and made as large as fits.
struct PortraitSettings {
    int width = 256;
    int height = 256;
    /// The camera's Euler angles: it looks down by x, having turned by y.
    Vector3 viewAngles = {28, -20, 0};
    /// The part of the picture left empty on each side.
    float margin = 0.04f;
    Color background = Color::Clear();
};

/// Pictures of models, for icons and contact sheets. None needs GL until it is shown.
class Portrait {
public:
    /// The enabled renderers on and below `root` as they are now; the tree may be dormant, and destroyed afterwards.
    static TexturePtr Of(const Node& root, const PortraitSettings& settings = {});
    static TexturePtr Of(MeshPtr mesh, MaterialPtr material, const PortraitSettings& settings = {});
    /// `model` is called when the picture is first shown, so an icon that is never seen is never modelled.
    static TexturePtr Lazy(std::function<std::vector<DrawItem>()> model, const PortraitSettings& settings = {});

    /// Parts for `Lazy`.
    static std::vector<DrawItem> Items(const Node& root);
    static DrawItem Item(MeshPtr mesh, MaterialPtr material, const Matrix4& pose = {});
};

}  // namespace julienne
