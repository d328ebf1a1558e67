/*
 * Makes the shared materials on first request, one static per function, so later calls return the
 * same object.
 */
#include "engine/render/StandardMaterials.h"

namespace julienne {

const MaterialPtr& StandardMaterials::Lit() {
    static const MaterialPtr material = Material::Create("lit");
    return material;
}

const MaterialPtr& StandardMaterials::Flat() {
    static const MaterialPtr material = Material::Create("unlit");
    return material;
}

const MaterialPtr& StandardMaterials::Text() {
    static const MaterialPtr material = Material::Create("text");
    return material;
}

const MaterialPtr& StandardMaterials::Overlay() {
    static const MaterialPtr material = [] {
        MaterialPtr made = Material::Create("unlit");
        // Changed before the material is handed out. Without the depth test, nearer surfaces do
        // not hide it.
        made->state.depthTest = false;
        made->state.queue = 5000;
        return made;
    }();
    return material;
}

}  // namespace julienne
