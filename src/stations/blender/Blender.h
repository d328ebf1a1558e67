#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipEventReceiver.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Observable.h"
#include "foundation/audio/Feedback.h"
#include "foundation/audio/HapticType.h"
#include "foundation/util/MinMax.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/customers/IDrinkContainer.h"
#include "stations/liquid/ILiquidContainer.h"

namespace julienne {

class Animator;
class AnimationEventController;
class AudioObject;
class Cuttable;
class LiquidController;
class MTween;
class MTweenAnimation;
class ParticleSystem;
class Rigidbody;
class TriggerHandler;

/// The blender's jug: it holds the cut pieces, swirls and shrinks them into its liquid while it runs, shows the fill
/// bands on its side and pours its liquid into the next container.
class Blender : public TablewareContainer, public ILiquidContainer, public IDrinkContainer, public ClipEventReceiver {
public:
    struct AudioInfo {
        std::string audioName;
        /// Seconds.
        float startDelay = 0;
        float stopDelay = 0;
    };
    struct HapticInfo {
        HapticType hapticType = HapticType::Light;
        /// Seconds.
        float startDelay = 0;
        float intermediateDelay = 0.15f;
        float stopDelay = 0;
    };

    Ref<AnimationEventController> animationEventController;
    /// Has the trigger "Unload", the pour, whose end raises the animation event "UnloadAnimationFinish".
    Ref<julienne::Animator> animator;
    /// Runs while blending; optional.
    Ref<MTweenAnimation> workAnimation;
    /// Reaching its end state completes a pour.
    Ref<MTween> eventTween;
    Ref<ParticleSystem> blendEffect;
    Ref<MTween> blendAnimation;
    MinMaxFloat objectsDrag{2, 3};
    MinMaxFloat objectsAngularDrag{2, 3};
    Curve changeDragCurve = Curve::Linear();
    /// Seconds.
    float changeDragDuration = 0.5f;
    Ref<julienne::LiquidController> liquidController;
    /// The jug's own liquid zone; it keeps a list of the loose pieces inside.
    Ref<TriggerHandler> liquidTriggerHandler;
    /// Seconds between the start of a pour and the rise of the receiving liquid, and between their ends.
    float unloadingLiquidDropDelay = 0.3f;
    float volumeMult = 1.5f;
    /// The correct fill band, in fill units.
    MinMaxFloat correctSpaceFactor;
    /// Where in the correct band lies the fill that fills the receiver to its full level.
    float correctSpaceTargerFillFactor = 0.5f;
    Ref<MTween> changeColorTween;
    Ref<MTween> changePerfectColorTween;
    Ref<Node> correctSpaceMin, correctSpaceMinMarker, correctSpaceMax, correctSpaceMaxMarker, perfectSpace;
    /// Marker height per fill unit.
    float scaleFactor = 1.2f;
    Ref<MTweenAnimation> shopMarkersAnimation;
    /// Centre of the swirl.
    Ref<Node> blendTransform;
    float blendForce = 200;
    AudioInfo startBlendAudioInfo, stopBlendAudioInfo;
    HapticInfo blendHapticInfo;
    /// Played when a pour into a liquid container begins.
    Feedback unloadFeedback;
    Observable<float> BlendProgress{0};

    Blender();
    ~Blender() override;

    julienne::LiquidController& GetLiquidController() const override { return *liquidController; }
    julienne::LiquidController* LiquidController() const { return liquidController; }
    ParticleSystem* BlendEffect() const { return blendEffect; }
    const MinMaxFloat& CorrectSpaceFactor() const { return correctSpaceFactor; }
    const MinMaxFloat& PerfectSpaceFactor() const { return _perfectSpaceFactor; }
    void SetPerfectSpaceFactor(MinMaxFloat band);
    /// Reads the perfect band: set that first.
    void SetCorrectSpaceFactor(MinMaxFloat band);
    void PlayInCorrectSpaceAnimation();
    void PlayOutCorrectSpaceAnimation();
    void PlayInPerfectSpaceAnimation();
    void PlayOutCPerfectSpaceAnimation();
    void ShowMarkers(bool immediately);
    void HideMarkers(bool immediately);
    void SetObjectsDrag();
    void StartBlend();
    void StopBlend();
    bool IsBlending() const { return _blending; }
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    /// Completes the pour and moves the jug away by its remove offset.
    void RemoveBack();
    /// Moves the visible mesh of a piece to a new child "Mesh", which can shrink while the body stays; null when the
    /// object has no mesh.
    static Node* PrepareForBlending(Node& object);
    /// The loose pieces in the jug's own zone.
    const std::vector<Ref<Rigidbody>>& PiecesInside() const { return _pieces; }
    /// Tints a customer's sip with the liquid.
    void TintParticles(ParticleSystem& effect) const override;
    /// The pour clip's events reach the event relay by their argument, or else by their name.
    void OnClipEvent(const ClipEvent& event) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnIngredientEntered(Cuttable* piece);
    void StartSound();
    void StopSound();
    void StartHaptic();
    void StopHaptic();

    MinMaxFloat _perfectSpaceFactor;
    Subscriptions _dragRoutines;
    std::vector<Ref<Rigidbody>> _pieces;
    Subscription _pour;
    Subscription _pourFill;
    Subscriptions _pourWaits;
    Callback _pourFinishCallback;
    Subscriptions _listeners;
    std::unique_ptr<AudioObject> _sound;
    // Pending sound and haptic starts and stops, so that a start cancels the stop before it and a stop the start.
    Subscription _soundStart, _soundStop, _stopSound;
    Subscription _hapticStart, _hapticRepeat, _hapticStop;
    Subscription _swirl;
    bool _blending = false;
};

}  // namespace julienne
