#include "content/scenes/MainScene.h"

#include "engine/scene/Template.h"

namespace julienne::content {

void RegisterMainScene() {
    // Siblings are created in order, so each may use those above it.
    Template::Register("SampleScene", [](Node& scene) {});
}

}  // namespace julienne::content
