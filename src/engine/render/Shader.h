#pragma once

#include <string>

#include "engine/render/PropertyBlock.h"

namespace julienne {

enum class BlendMode { Opaque, Alpha, Additive };

/// How triangles are laid into the picture.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    /// For a closed mesh that its shader clips: the back faces seen through the opening are drawn too, as its lid.
    bool capped = false;
    /// Among blended things, lower queues are drawn first; within a queue, the farthest first.
    int queue = 0;

    bool operator==(const RenderState&) const = default;
};

/// A GLSL file in `assets/shaders`, with the properties and the state that it declares (see docs/rendering.md).
/// Reading it needs no GL; it is compiled when first drawn.
class Shader {
public:
    /// By its path without the extension: "lit", "food", "glass", "liquid", "unlit", "particle", "text". Loaded once,
    /// so shaders compare by address. Null, with an error in the log, when there is no such file.
    static const Shader* Find(const std::string& name);

    /// `source` has its includes resolved.
    Shader(std::string name, std::string source);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    const PropertyBlock& Defaults() const { return _defaults; }
    const RenderState& State() const { return _state; }
    /// Whether it reads or moves vertices in the mesh's own space, which rules out merging meshes.
    bool NeedsObjectSpace() const { return _needsObjectSpace; }

private:
    void ReadDeclaration(const std::string& line);

    std::string _name;
    std::string _source;
    PropertyBlock _defaults;
    RenderState _state;
    bool _needsObjectSpace = false;
};

}  // namespace julienne
