/*
 * Keeps the flags common to decorations and reports changes through events: a static one for use,
 * and two per object for progress. StartDecoration and StopDecoration finish at once here, so a
 * subclass with nothing to animate can leave them alone.
 */
#include "pastry_and_decoration/decoration/BaseDecoration.h"

#include "foundation/kit/BraskKitManager.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"

namespace julienne {

Event<BaseDecoration&>& BaseDecoration::OnUsed() {
    static Event<BaseDecoration&> event;
    return event;
}

void BaseDecoration::SetIsUsed(bool used) {
    // Setting true twice raises OnUsed once; true, false, true raises it twice.
    if (used == _isUsed) return;
    _isUsed = used;
    if (used) OnUsed().Raise(*this);
}

void BaseDecoration::Initialize(Level* level, LevelStage* levelStage, bool isPurchased,
                                FoodDecorationValueType valueType) {
    _cachedLevel = level;
    _cachedLevelStage = levelStage;
    _isPurchased = isPurchased;
    _valueType = valueType;
}

void BaseDecoration::StartDecoration(Callback onFinish) {
    if (onFinish) onFinish();
}

void BaseDecoration::StopDecoration(Callback onFinish) {
    if (onFinish) onFinish();
}

void BaseDecoration::TryPurchase(std::function<void(bool)> callback) {
    Ref<BaseDecoration> self(this);
    BraskKitManager::ShowRewarded(kPremiumRewardedPlace, [self, callback = std::move(callback)](bool success) {
        // The stage may have gone with its level while the video played.
        if (!self) return;
        if (success) self->_isPurchased = true;
        // Passes the stored flag, not the video's result: a decoration purchased earlier still
        // reports true after a failed video.
        if (callback) callback(self->_isPurchased);
    });
}

void BaseDecoration::OnDestroy() {
    _onMinProgressReached.RemoveAll();
    _onMaxProgressReached.RemoveAll();
}

void BaseDecoration::RaiseOnce(FoodDecorationEvent& event) {
    event.Raise(*this);
    event.RemoveAll();
}

}  // namespace julienne
