#include "content/modelling/Props.h"

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace julienne::content {

MeshPtr Cached(const std::string& key, const std::function<Model()>& build) {
    static std::map<std::string, MeshPtr> meshes;
    MeshPtr& mesh = meshes[key];
    if (!mesh) mesh = build().ToMesh();
    return mesh;
}

Node& AddProp(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vector3 localPosition,
              Vector3 localEulerAngles) {
    Node& prop = parent.AddChild(std::move(name), localPosition, localEulerAngles);
    MeshRenderer::AddTo(prop, std::move(mesh), std::move(material));
    return prop;
}

}  // namespace julienne::content
