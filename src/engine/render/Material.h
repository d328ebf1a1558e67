#pragma once

#include "engine/render/Shader.h"

namespace julienne {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and values for its properties, which start as the shader's defaults. Renderers share materials; to vary
/// one renderer, use its property block. Materials with equal values are batched as one.
class Material : public PropertyBlock {
public:
    /// Without a shader it is "lit".
    explicit Material(const Shader* shader);

    /// `tint` multiplies the shader's "_Color"; `texture` becomes "_MainTex".
    static MaterialPtr Create(const std::string& shaderName, Color tint = Color::White(), TexturePtr texture = nullptr);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const Shader* GetShader() const { return _shader; }

    /// A texture is read at uv * scale + offset.
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;

    /// Starts as the shader's. Set `state.blend` to let a lit material fade by its tint's alpha.
    RenderState state;

private:
    const Shader* _shader;
};

}  // namespace julienne
