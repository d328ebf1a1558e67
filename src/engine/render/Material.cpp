/*
 * Starts a material from its shader's default values and render state, and keeps a texture's scale
 * and offset in one vector property, named after the texture with "_ST" added. Scale lies in x and
 * y, offset in z and w, so each setter reads the other half back before it writes the whole
 * vector.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace julienne {
namespace {

PropertyId TransformOf(PropertyId texture) { return texture.Name() + "_ST"; }

}  // namespace

Material::Material(const Shader* shader) : _shader(shader ? shader : Shader::Find("lit")) {
    if (!_shader) Fatal("the shader \"lit\" is missing from the assets");
    // Assigns only the inherited property values, as a copy: later changes to this material leave
    // the shader's defaults alone.
    static_cast<PropertyBlock&>(*this) = _shader->Defaults();
    state = _shader->State();
}

MaterialPtr Material::Create(const std::string& shaderName, Color tint, TexturePtr texture) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    // A tint of the shader's own colour, so that glass stays clear unless it is given a clear tint of its own.
    material->SetColor("_Color", material->GetColor("_Color") * tint);
    if (texture) material->SetTexture("_MainTex", std::move(texture));
    return material;
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    const Vector2 offset = GetTextureOffset(texture);
    SetVector(TransformOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    const Vector2 scale = GetTextureScale(texture);
    SetVector(TransformOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    const Entry* entry = Find(TransformOf(texture));
    // One, not zero: SetTextureOffset writes this back, and a scale of zero would read the whole
    // surface from one spot.
    return entry ? Vector2{entry->value.x, entry->value.y} : Vector2::One();
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    const Entry* entry = Find(TransformOf(texture));
    return entry ? Vector2{entry->value.z, entry->value.w} : Vector2::Zero();
}

}  // namespace julienne
