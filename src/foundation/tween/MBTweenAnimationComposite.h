#pragma once

#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenAnimation.h"

namespace julienne {

/// One timeline made of two: playing toward the end plays `showAnim`, playing toward the begin plays `hideAnim`.
/// Each side's calls and event go to that side's timeline; it runs while either runs.
class MBTweenAnimationComposite : public MBTweenAnimationAbstract {
public:
    Ref<MBTweenAnimationAbstract> showAnim;
    Ref<MBTweenAnimationAbstract> hideAnim;

    Event<>& OnEndStateSetEvent() override { return showAnim ? showAnim->OnEndStateSetEvent() : _unused; }
    Event<>& OnBeginStateSetEvent() override { return hideAnim ? hideAnim->OnBeginStateSetEvent() : _unused; }
    bool IsAnimationRunning() const override {
        return (showAnim && showAnim->IsAnimationRunning()) || (hideAnim && hideAnim->IsAnimationRunning());
    }
    void SetIsAnimationRunning(bool running) override {
        if (showAnim) showAnim->SetIsAnimationRunning(running);
        if (hideAnim) hideAnim->SetIsAnimationRunning(running);
    }
    bool IsInBeginState() const override { return !hideAnim || hideAnim->IsInBeginState(); }
    bool IsInEndState() const override { return !showAnim || showAnim->IsInEndState(); }
    void SetEndState(float delay) override {
        if (showAnim) showAnim->SetEndState(delay);
    }
    void SetBeginState(float delay) override {
        if (hideAnim) hideAnim->SetBeginState(delay);
    }
    void SetBeginStateImmediately() override {
        if (hideAnim) hideAnim->SetBeginStateImmediately();
    }
    void SetEndStateImmediately() override {
        if (showAnim) showAnim->SetEndStateImmediately();
    }

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenAnimationComposite&>(source);
        showAnim = map(other.showAnim);
        hideAnim = map(other.hideAnim);
    }

private:
    /// Stands in for the event of a missing side; nothing raises it.
    Event<> _unused;
};

}  // namespace julienne
