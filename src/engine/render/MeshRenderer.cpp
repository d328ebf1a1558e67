/*
 * Offers one mesh for drawing, with both the mesh and its bounds placed by the node's
 * local-to-world matrix. Without a mesh it collects nothing and reports the base class's bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/StandardMaterials.h"
#include "engine/scene/Node.h"

namespace julienne {

MeshRenderer& MeshRenderer::AddTo(Node& node, MeshPtr mesh, MaterialPtr material) {
    return node.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        // Its own, so that writing to the shared material of one plain renderer changes no other.
        renderer.material = material ? std::move(material) : Material::Create("lit");
    });
}

Bounds MeshRenderer::GetBounds() const {
    if (!mesh) return Renderer::GetBounds();
    return mesh->GetBounds().Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Collect(const View& view, std::vector<DrawItem>& items) const {
    if (!mesh || mesh->triangles.empty()) return;
    items.push_back(MakeItem(mesh, GetNode().LocalToWorld(), StandardMaterials::Lit()));
}

void MeshRenderer::CopyFrom(const Component& source, const CopyMap& map) {
    Renderer::CopyFrom(source, map);
    // Both renderers then share one mesh, which neither can edit through its pointer to const. The
    // cast is unchecked, so `source` must be a MeshRenderer.
    mesh = static_cast<const MeshRenderer&>(source).mesh;
}

}  // namespace julienne
