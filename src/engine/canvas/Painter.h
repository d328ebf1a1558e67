#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawSequence.h"

namespace julienne {

/// Takes one graphic's quads in its own space, fades and clips them, and adds them to the canvas's drawing.
class Painter {
public:
    /// `clip` is in world space; what lies behind any of its planes is cut away.
    Painter(DrawSequence& sequence, const Matrix4& toWorld, float alpha, std::span<const Plane> clip)
        : _sequence(sequence), _toWorld(toWorld), _alpha(alpha), _clip(clip) {}

    FlatStyle style;
    Color color;
    /// For distance fields; see `FlatVertex`.
    float edge = 0.5f;

    /// `cuts` clip in the graphic's own space.
    void AddQuad(const Rect& area, const Rect& uv, std::span<const Plane> cuts = {});

private:
    void Clip(std::span<const Plane> planes);

    DrawSequence& _sequence;
    Matrix4 _toWorld;
    float _alpha;
    std::span<const Plane> _clip;
    std::vector<FlatVertex> _polygon, _clipped;
    std::vector<int> _indices;
};

}  // namespace julienne
