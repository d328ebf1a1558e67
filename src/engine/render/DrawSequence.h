#pragma once

#include <span>

#include "engine/render/DrawItem.h"
#include "engine/render/View.h"

namespace julienne {

class Renderer;

/// A corner of a flat, unlit triangle, in world space; the colour has straight alpha.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    /// For distance fields: the alpha of the texture at which the shape ends. Lower is fatter, as for an outline.
    float edge = 0.5f;
    /// For distance fields: the width, in the same units, over which the edge blurs beyond its anti-aliasing.
    float softness = 0;
};

/// What flat triangles are filled with.
struct FlatStyle {
    /// Plain colour when null.
    TexturePtr texture;
    /// The texture's alpha is a distance field, as that of glyphs.
    bool distanceField = false;
    /// Replaces the standard material; `texture` becomes its "_MainTex".
    MaterialPtr material;

    bool operator==(const FlatStyle&) const = default;
};

/// Flat triangles and whole renderers, painted in the order in which they are added. Neighbours of one style are merged
/// into one draw. Renderers that follow each other are lit and depth-tested among themselves.
class DrawSequence {
public:
    struct Step {
        std::vector<DrawItem> items;
        bool flat = false;
    };

    explicit DrawSequence(const View& view) : _view(view) {}

    /// Set for a sequence that hangs in the scene, where nearer objects hide it. Otherwise it covers the scene.
    bool depthTest = false;

    const View& GetView() const { return _view; }

    /// `indices` count from the start of `vertices`. Both sides are drawn.
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const int> indices, const FlatStyle& style);
    /// Four corners for each quad, in order around it.
    void AddQuads(std::span<const FlatVertex> corners, const FlatStyle& style);
    /// Draws the renderer here instead of with the rest of the scene. A disabled one adds nothing.
    void AddRenderer(const Renderer& renderer);

    const std::vector<Step>& Steps() const { return _steps; }
    const std::vector<const Renderer*>& Claimed() const { return _claimed; }

private:
    /// Appends to the open batch, or to a new one if the style differs; returns the index of the first vertex.
    int AddVertices(std::span<const FlatVertex> vertices, const FlatStyle& style);

    View _view;
    std::vector<Step> _steps;
    std::vector<const Renderer*> _claimed;
    std::shared_ptr<Mesh> _batch;
    FlatStyle _batchStyle;
};

}  // namespace julienne
