#pragma once

#include <vector>

#include "stations/grill/Grillable.h"

namespace julienne {

class MeshRenderer;

/// The browning of a pie made of several meshes: every mesh under it browns and burns together.
class GrillablePie : public Grillable {
public:
    void SetGrill(float power) override;
    void SetOverfried(float power) override;
    /// The meshes collected at its first frame; empty before.
    const std::vector<Ref<MeshRenderer>>& Renderers() const { return _renderers; }

    /// Unlike a single piece it needs no browning material of its own.
    void OnCreate() override {}
    void OnStart() override;

private:
    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace julienne
