#pragma once

#include <string>
#include <type_traits>

#include "content/modelling/Model.h"
#include "content/modelling/Patterns.h"
#include "content/modelling/Shapes.h"
#include "engine/render/Material.h"

namespace julienne {
class Node;
}

// Putting models into templates. This header brings in the whole modelling kit.
namespace julienne::content {

/// The mesh of a lambda that takes and captures nothing and returns a `Model`, built once a process.
template <class Build>
MeshPtr Cached(Build build) {
    static_assert(std::is_empty_v<Build>, "a model that depends on captured values needs a key");
    static const MeshPtr mesh = build().ToMesh();
    return mesh;
}

/// The mesh of one member of a family, built once a process for each key. Start keys with the family: "knife/chef".
MeshPtr Cached(const std::string& key, const std::function<Model()>& build);

/// A new child of `parent` that shows a mesh.
Node& AddProp(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material, Vector3 localPosition = {},
              Vector3 localEulerAngles = {});

}  // namespace julienne::content
