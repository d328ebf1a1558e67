#pragma once

#include "engine/render/DrawSequence.h"
#include "engine/scene/Component.h"

namespace julienne {

class Camera;

/// Base of what paints many things in an order of its own, as a canvas does. Sequences are drawn after the scene:
/// first those with `depthTest`, then by `SortingOrder`, then the farthest first.
class SequenceRenderer : public Component {
public:
    /// Asked of every enabled one for every camera. By default: whether the camera sees the node's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    virtual int SortingOrder() const { return 0; }
    virtual void Submit(DrawSequence& sequence) = 0;

    /// The enabled ones of the run, oldest first.
    static std::vector<SequenceRenderer*> Active();

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace julienne
