/*
 * Draws a sprite as one shared unit quad, scaled by size and placed by the node or turned to the
 * view. Collect runs per view and appends at most one item, so a billboard can face several
 * cameras at once.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/StandardMaterials.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

const MeshPtr& UnitQuad() {
    static const MeshPtr quad = [] {
        Mesh mesh;
        mesh.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh.normals.assign(4, Vector3::Back());
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        return Share(std::move(mesh));
    }();
    return quad;
}

}  // namespace

Bounds SpriteRenderer::GetBounds() const {
    // The size is the right-hand factor, so it stretches the quad before the node's own transform
    // applies.
    return UnitQuad()->GetBounds().Transformed(GetNode().LocalToWorld() *
                                               Matrix4::Compose({}, {}, {size.x, size.y, 1}));
}

void SpriteRenderer::Collect(const View& view, std::vector<DrawItem>& items) const {
    if (!sprite || !sprite->texture) return;
    Matrix4 toWorld = GetNode().LocalToWorld() * Matrix4::Compose({}, {}, {size.x, size.y, 1});
    if (billboard) {
        const Vector3 scale = GetNode().WorldScale();
        // The node's rotation is dropped but its scale kept: size 2 by 1 under scale 3 gives 6 by
        // 3.
        toWorld = Matrix4::Compose(GetNode().Position(), view.rotation, {size.x * scale.x, size.y * scale.y, 1});
    }
    DrawItem item = MakeItem(UnitQuad(), toWorld, StandardMaterials::Flat());
    item.castShadows = false;
    item.overrides.SetTexture("_MainTex", sprite->texture);
    // A _Color among the renderer's properties takes precedence over the color field.
    if (!properties.HasProperty("_Color")) item.overrides.SetColor("_Color", color);
    items.push_back(std::move(item));
}

void SpriteRenderer::CopyFrom(const Component& source, const CopyMap& map) {
    Renderer::CopyFrom(source, map);
    // The source must be a SpriteRenderer, as the cast is unchecked. A new field has to be added
    // below, or copies lose it.
    const auto& other = static_cast<const SpriteRenderer&>(source);
    sprite = other.sprite;
    color = other.color;
    size = other.size;
    billboard = other.billboard;
}

}  // namespace julienne
