#pragma once

#include <vector>

#include "cutting/Cuttable.h"
#include "engine/math/Color.h"
#include "engine/reactive/Event.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"

namespace julienne {

class Collider;
class Node;
class ParticleSystem;
class Renderer;
class TriggerHandler;
class Wobble;

/// A column of liquid in a container: its fill height, the colour mixed from the ingredient pieces that fall into it,
/// and the pour detector that notices when the container leans far enough for the liquid to run over the rim.
class LiquidController : public Component {
public:
    /// One ingredient piece mixed in.
    struct LiquidColorInfo {
        float volume = 0;
        Color color;
        float transparency = 0;
        float weight = 0;
    };

    /// Once in the component's life, when the liquid first runs over the rim.
    Event<> onUnloadStart;
    /// Once, when the container leans past `unloadedAngle` while pouring.
    Event<> onUnloadFinish;
    /// The stream shown while another container fills this one; optional.
    Ref<ParticleSystem> loadingLiquidEffect;
    /// A piece entered the liquid while mixing is on.
    CuttableEvent onIngredientEntered;
    /// The stream shown while this one pours; optional.
    Ref<ParticleSystem> liquidFlowEffect;
    Color defaultColor = Color::White();
    /// Per second.
    float changeColorDamping = 6;
    float defaultTransparency = 0;
    float changeTransparencyDamping = 6;
    std::vector<Ref<Wobble>> wobbles;
    /// Authored fill, for editing only; nothing applies it at run time.
    float fillAmount = 0;
    /// The fill's range; its max is the full level, in world units along the axis.
    MinMaxFloat maxFillAmount{0, 1};
    /// The liquid volume's trigger, switched on only while mixing.
    Ref<TriggerHandler> liquidTriggerHandler;
    /// In world units.
    float cylinderHeight = 0.3f;
    float cylinderRadius = 0.1f;
    /// Its position is the column's bottom centre, its up the column's axis.
    Ref<Node> cylinderTransform;
    /// Degrees.
    float unloadedAngle = 87;
    /// The surface pivot that the pour detector moves and the wobbles follow; optional.
    Ref<Node> rotateTransform;

    float FillAmount() const { return _fillAmount; }
    const MinMaxFloat& MaxFillAmount() const { return maxFillAmount; }
    /// Clamped into `maxFillAmount`.
    void SetFillAmount(float value);
    float CylinderHeight() const { return cylinderHeight; }
    float UnloadedAngle() const { return unloadedAngle; }
    /// The tilt last measured, in degrees.
    float RotateAngle() const { return _rotateAngle; }
    /// What mixing aims at.
    Color LiquidColor() const { return _targetColor; }
    float LiquidTransparency() const { return _targetTransparency; }
    /// The values last applied directly; writing these does not touch the renderers.
    Color GetColor() const { return _color; }
    void SetColorValue(Color color) { _color = color; }
    float Transparency() const { return _transparency; }
    void SetTransparencyValue(float transparency) { _transparency = transparency; }
    /// Shown at once, without damping.
    void SetColor(Color color);
    void SetTransparency(float transparency);
    /// Tints every particle renderer of `effect` and its children; the colour's alpha is taken as 1.
    void SetParticleColor(ParticleSystem* effect, Color color, float transparency);
    /// Switches mixing from entering pieces on or off.
    void Activate();
    void Deactivate();
    bool IsActive() const { return _active; }
    void PlayLoadingEffect();
    void StopLoadingEffect();
    ParticleSystem* LoadingLiquidEffect() const { return loadingLiquidEffect.Get(); }
    const CuttableList& Cuttables() const { return _cuttables; }
    const std::vector<LiquidColorInfo>& ColorInfos() const { return _colorInfos; }
    float IngredientsVolume() const { return _ingredientsVolume; }
    bool UnloadingStarted() const { return _unloadingStarted; }
    bool UnloadingFinished() const { return _unloadingFinished; }

    /// Mixes a piece in as if it had entered the liquid volume (the trigger's handler).
    void IngredientEntered(Collider& other);
    void IngredientExited(Collider& other);
    /// The pour detector, run each frame when there is a surface pivot.
    void UpdateLiquid();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    static Cuttable* PieceOf(Collider& other);
    void SetColorInternal(Color color);
    void SetTransparencyInternal(float transparency) { _targetTransparency = transparency; }
    void CalculateResultColor();
    void CalculateResultTransparency();
    void WriteToRenderers(Color color, float transparency);
    void RemovePiece(Cuttable* piece);
    void StopListening();

    PropertyBlock _particlePropertyBlock;
    PropertyBlock _propertyBlock;
    CuttableList _cuttables;
    std::vector<Ref<Renderer>> _renderers;
    float _fillAmount = 0;
    float _currentTransparency = 0, _targetTransparency = 0;
    Color _currentColor, _targetColor;
    bool _active = false;
    float _ingredientsVolume = 0;
    float _rotateAngle = 0;
    std::vector<LiquidColorInfo> _colorInfos;
    Color _color = Color::Clear();
    float _transparency = 0;
    bool _unloadingStarted = false, _unloadingFinished = false;
    Subscriptions _listening;
};

}  // namespace julienne
