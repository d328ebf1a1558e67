#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

class Renderer;

/// Makes renderers whose materials share a shader share one material too, so that fewer distinct materials are drawn;
/// the values that set each old material apart move into the renderer's property overrides. Placed in the main scene
/// with its shared materials.
class MaterialsManager final : public SingletonComponent<MaterialsManager> {
public:
    static constexpr const char* ShadowColorName = "_ShadowColor";
    static constexpr const char* ShadeColorName = "_ShadeColor";
    static constexpr const char* ShadeMinName = "_ShadeMin";
    static constexpr const char* ShadeMaxName = "_ShadeMax";
    static constexpr const char* TintColorName = "_TintColor";
    static constexpr const char* HighliteColorName = "_HighliteColor";
    static constexpr const char* SpecularColorName = "_SpecularColor";
    static constexpr const char* ShininessName = "_Shininess";
    static constexpr const char* AlphaXName = "_AlphaX";
    static constexpr const char* AlphaYName = "_AlphaY";

    /// Authored: at most the first one of each shader is used.
    std::vector<MaterialPtr> materials;

    /// The first shared material of that shader, or none.
    MaterialPtr FindMaterial(const Shader* shader) const;
    /// Gives the renderer the shared material of its shader and keeps its old values as overrides. A renderer
    /// without a material, or of a shader without a shared material, is left as it is.
    void Optimize(Renderer* renderer) const;
};

/// Hands every renderer on active nodes at and below its own to the materials manager, when it first runs.
class MaterialsOptimizer final : public Component {
public:
    void OnStart() override;
};

}  // namespace julienne
