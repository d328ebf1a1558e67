#pragma once

#include "engine/scene/Component.h"

namespace julienne {

/// Meant to build a flat polygon collider from the node's mesh. The engine has no flat polygon collider, so there is
/// nothing to look up and `Generate` does nothing; nothing calls it.
class PolygonColliderGenerator : public Component {
public:
    void Generate() {}
    void CopyFrom(const Component&, const CopyMap&) override {}
};

}  // namespace julienne
