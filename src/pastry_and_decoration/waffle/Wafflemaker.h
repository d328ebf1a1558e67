#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/waffle/WaffleType.h"

namespace julienne {

class Camera;
class Collider;
class GridGenerator;
class LevelStage;
class MTweenAnimation;
class ParticleSystem;
class Rigidbody;
class Waffle;

/// The waffle iron. When its stage is set up it picks one of its forms at random and builds the form's halves and a
/// hidden waffle; while the dough is piped its camera draws the drops into the dough surface; closed, it reveals the
/// waffle and flattens the dough away; and at last it flies the waffle into the next container.
class Wafflemaker : public TablewareContainer {
public:
    struct WaffleInfo {
        /// Not consulted when picking.
        WaffleType waffleType = WaffleType::None;
        Template waffleTemplate;
        /// Both optional.
        Template bottomFormTemplate;
        Template topFormTemplate;
    };

    Ref<MTweenAnimation> openAnimation;
    Ref<MTweenAnimation> closeAnimation;
    /// Set to its begin state when made; not played.
    Ref<MTweenAnimation> showPrepareCloseAnimation;
    Ref<GridGenerator> gridGenerator;
    /// Draws the settled drops into the surface's render target while enabled.
    Ref<Camera> renderTargetCamera;
    Ref<ParticleSystem> smashEffect;
    /// Seconds of the waffle's flight.
    float moveOutPieDuration = 2;
    /// Units that the flight's middle control points stand above its ends.
    float moveOutPieHeight = 18;
    /// Seconds in which the dough surface flattens.
    float doughRemoveDuration = 1.5f;
    Ref<Node> bottomFormParent;
    Ref<Node> topFormParent;
    Ref<Node> waffleParent;
    std::vector<WaffleInfo> waffleInfos;
    /// The lid's hinge rides on this node, which rises so that the shutting lid comes to rest on the food heaped on the
    /// waffle rather than through it, as a floating hinge does.
    Ref<Node> lidLift;
    /// The lid's solid underside, turning with the lid; on while the lid shuts, so that it presses down what stands
    /// higher than it may rise.
    Ref<Collider> lidPress;
    /// Height of the pressing face over the iron's origin when the lid is shut and not raised, units.
    float lidShutFace = 0;
    /// Units that the lid rises at most over the food; what stands higher is pressed down.
    float lidMaxLift = 0;

    julienne::Waffle* Waffle() const { return _waffle.Get(); }
    MTweenAnimation* ShowPrepareCloseAnimation() const { return showPrepareCloseAnimation.Get(); }
    MTweenAnimation* CloseAnimation() const { return closeAnimation.Get(); }
    GridGenerator* Grid() const { return gridGenerator.Get(); }
    /// The form picked by `Initialize`; `None` before.
    WaffleType CurrentWaffleType() const { return _waffleType; }

    /// Builds a form picked at random, and its hidden waffle.
    void Initialize();
    void StartInteract();
    void StopInteract();
    void Open(bool immediately, Callback onFinishCallback);
    /// Shuts the lid onto the food that lies on the waffle: it rises to the heap's top, up to `lidMaxLift`, while it
    /// turns down, and presses what stands higher.
    void Close(bool immediately, Callback onFinishCallback);
    /// How far the lid rises to rest on the food that lies on the waffle now, units.
    float LidLiftForFood();
    /// Shows the waffle, with the food that lies on it baked in.
    void PrepareWaffle();
    bool IsWafflePrepared() const { return _isWafflePrepared; }
    /// Flattens the dough surface, as a routine of `stage`.
    void RemoveDough(LevelStage& stage);
    /// Does nothing.
    void SetBakeFillAmount(float /*fill*/) {}
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;

    void OnCreate() override;

private:
    /// Whether a body lies on the waffle: over its outline or a little past it, and from its floor up to a heap's
    /// height.
    bool LiesOnWaffle(const Rigidbody& body, bool adopted) const;
    void Play(MTweenAnimation* animation, bool immediately, Callback onFinishCallback);
    Routine FlyRoutine(Ref<TablewareContainer> target, Callback onFinishCallback);

    Ref<julienne::Waffle> _waffle;
    WaffleType _waffleType = WaffleType::None;
    bool _isWafflePrepared = false;
};

}  // namespace julienne
