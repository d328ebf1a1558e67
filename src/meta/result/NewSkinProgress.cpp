/*
 * Fills the progress bar towards the next item by one level's share and, once it is full, offers
 * that item. Show plays the bar in, fills it frame by frame and stores the share, then either
 * reports the end or moves on to ShowFullBar. From there the end is reported by the player's
 * choice, through a successful purchase or a skip. Two flags guard that choice: _isPurchasing
 * while a purchase is pending, and _isHide once the offer is settled, which also stops buttons
 * whose timers are still running.
 */
#include "meta/result/NewSkinProgress.h"

#include <cmath>
#include <memory>

#include "economy/items/ShopItemBase.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/settings/GameSettings.h"
#include "meta/result/ResultTweens.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

constexpr const char* kRewardPlace = "ad_rewarded_collect_progress_reward";

// The layer is set node by node, so the whole subtree has to be walked.
void SetUiLayer(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) SetUiLayer(*child, layer);
}

}  // namespace

void NewSkinProgress::OnCreate() {
    // Hidden until shown; the bar's hide and show may move the same parts, so the show's begin comes last.
    SetBegin(hideAnimation.Get());
    SetBegin(showAnimation.Get());
    SetBegin(hideRewardAnimation.Get());
    SetBegin(collectRewardAnimation.Get());
    // The two closing animations ignore the time scale, so they play to their end even while game
    // time is slowed or stopped.
    if (hideRewardAnimation) hideRewardAnimation->SetIgnoreTimeScale(true);
    if (collectRewardAnimation) collectRewardAnimation->SetIgnoreTimeScale(true);
    SetBegin(showRewardAnimation.Get());
    if (getItButton) getItButton->Hide(true);
    if (noThanksButton) noThanksButton->Hide(true);
    // Stays dead until the main button has finished showing, see ShowFullBar.
    if (additionalGetItButton) additionalGetItButton->SetInteractable(false);
    if (getItButton) _clicks.Add(getItButton->OnClick().Add(this, &NewSkinProgress::GetItButton_OnClick));
    // Both buttons lead to the same handler, so its guards cover a tap on either.
    if (additionalGetItButton)
        _clicks.Add(additionalGetItButton->onClick.Add(this, &NewSkinProgress::GetItButton_OnClick));
    if (noThanksButton) _clicks.Add(noThanksButton->OnClick().Add(this, &NewSkinProgress::NoThanksButton_OnClick));
}

void NewSkinProgress::OnDestroy() {
    _clicks.Clear();
    // The screen went before the fill ended: the level's share is not lost.
    if (_isShown) ApplyProgress();
}

void NewSkinProgress::ApplyProgress() {
    if (_progressApplied) return;
    // Set before the call, so the level counts once however many paths lead here.
    _progressApplied = true;
    ProgressionManager::Instance().IncreaseProgression();
}

void NewSkinProgress::SetProgressText(float fill) {
    // Rounds to the nearest whole number, where the label's first value in Show is cut down: 0.996
    // reads 99% there and 100% here.
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::nearbyint(fill * 100))) + "%");
}

void NewSkinProgress::Show(Callback onFinishCallback) {
    _onFinishCallback = std::move(onFinishCallback);
    _isShown = true;
    const float value = ProgressionManager::Instance().CurrentProgressionValue();
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
    if (progressBar) progressBar->SetFillAmount(value);
    _timers.Add(PlayForwardThen(showAnimation.Get(), this, [this] {
        const float start =
            progressBar ? progressBar->FillAmount() : ProgressionManager::Instance().CurrentProgressionValue();
        // Both ends are worked out before ApplyProgress changes the stored progression. From 0.4
        // with a share of 0.25 the bar goes to 0.65; from 0.9 it would reach 1.15, which counts as
        // full.
        const float finish = start + ProgressionManager::Instance().ProgressionPerLevel();
        UpdateProgressRoutine(start, finish, [this](bool full) {
            // Stored before the pause, so leaving the screen during it loses nothing.
            ApplyProgress();
            _timers.Add(Timer::After(this, onFinishFillingShowDuration, [this, full] {
                // A full bar does not report the end here; the caller goes on waiting until the
                // player takes or skips the item.
                if (full)
                    ShowFullBar();
                else
                    Call(_onFinishCallback);
            }));
        });
    }));
}

void NewSkinProgress::UpdateProgressRoutine(float startProgress, float finishProgress,
                                            std::function<void(bool)> onFinishResult) {
    _timers.Add(Timer::After(this, updateProgressDelay, [this, startProgress, finishProgress, onFinishResult] {
        PlayForward(bounceProgressTextAnimation.Get());
        // The moving fill and the label stop at 1, while finishProgress keeps its excess and
        // decides at the end whether the bar is full.
        const float target = std::min(finishProgress, 1.0f);
        auto timer = std::make_shared<float>(0.0f);
        // The handle exists only after EveryFrame has returned, so the callback reaches it through
        // a shared pointer in order to stop itself. The elapsed time is shared for a similar
        // reason: the lambda cannot change its own copies.
        auto routine = std::make_shared<Subscription>();
        *routine =
            Timer::EveryFrame(this, [this, startProgress, finishProgress, target, timer, routine, onFinishResult] {
                *timer += Time::Delta();
                // A duration of 0 goes straight to the end on the first frame, so the division
                // below never sees it.
                if (*timer < fillProgressDuration) {
                    const float t = fillProgressCurve.Evaluate(*timer / fillProgressDuration);
                    // The curve turns the share of time into a share of the way: from 0.4 to 0.65,
                    // a curve value of 0.5 gives 0.525.
                    const float fill = startProgress + (target - startProgress) * t;
                    if (progressBar) progressBar->SetFillAmount(fill);
                    SetProgressText(fill);
                    return;
                }
                // Stopped before the result is passed on, so that it is reported once.
                routine->Dispose();
                SetBegin(bounceProgressTextAnimation.Get());
                if (progressBar) progressBar->SetFillAmount(finishProgress);
                // The last frame may have stopped short of the end: the label shows where the bar ends.
                SetProgressText(target);
                onFinishResult(finishProgress >= 1);
            });
        _timers.Add(*routine);
    }));
}

void NewSkinProgress::ShowFullBar() {
    PlayForward(hideAnimation.Get());
    ProgressionManager::ItemInfo item;
    // Without an item there is no preview, but the buttons still come, and the skip button can
    // still end the offer.
    if (ProgressionManager::Instance().TryGetCurrentItemInfo(item) && item.shopItem && rewardTransform) {
        if (Node* preview = Instantiate(item.shopItem->PreviewTemplate(), rewardTransform.Get())) {
            preview->SetLocalPosition({}).SetLocalRotation(Quaternion::Identity());
            // The preview takes over the layer of its new parent, whatever layers its template
            // had.
            SetUiLayer(*preview, rewardTransform->Layer());
        }
    }
    // This and the two timers below all count from the moment the bar is full, independently of
    // each other.
    _timers.Add(Timer::After(this, showRewardDelay, [this] { PlayForward(showRewardAnimation.Get()); }));
    _timers.Add(Timer::After(this, getItButtonShowDelay, [this] {
        // The skip button has its own delay and may have been used already; then neither the
        // button nor the event is wanted.
        if (_isHide) return;
        if (getItButton) {
            getItButton->Show(false, [this] {
                // Checked again, because the player may have skipped while the button was still
                // moving in.
                if (additionalGetItButton && !_isHide) additionalGetItButton->SetInteractable(true);
            });
        }
        const bool available = BraskKitManager::IsRewardedAvailable(kRewardPlace);
        BraskKitManager::TrackEvent("slot_on_screen", "get_tableware", available ? "available" : "unavailable");
    }));
    _timers.Add(Timer::After(this, GameSettings::Instance().progressionRewardSkipButtonShowDelay, [this] {
        if (!_isHide && noThanksButton) noThanksButton->Show(false);
    }));
}

void NewSkinProgress::GetItButton_OnClick() {
    ProgressionManager::ItemInfo item;
    // One purchase at a time: a second tap while a video plays pays nothing more.
    if (_isHide || _isPurchasing || !ProgressionManager::Instance().TryGetCurrentItemInfo(item)) return;
    _isPurchasing = true;
    // The result may come after the panel has gone, so the callback holds a reference it can test
    // instead of a bare this.
    const Ref<NewSkinProgress> self = this;
    ProgressionManager::Instance().TryPurchaseItem(item, [self](bool ok) {
        NewSkinProgress* panel = self.Get();
        if (!panel) return;  // the purchase still paid and equipped
        panel->_isPurchasing = false;
        // After a failed purchase the buttons stay as they are and the player can try again or
        // skip.
        if (!ok || panel->_isHide) return;
        panel->_isHide = true;
        if (panel->getItButton) panel->getItButton->Hide(false);
        if (panel->additionalGetItButton) panel->additionalGetItButton->SetInteractable(false);
        if (panel->noThanksButton) panel->noThanksButton->Hide(false);
        // The caller is told as the collect animation starts, whereas a skip reports only after
        // its hide animation.
        Call(panel->_onFinishCallback);
        PlayForward(panel->collectRewardAnimation.Get());
    });
}

void NewSkinProgress::NoThanksButton_OnClick() {
    // A skip is ignored while a purchase is pending, so the item is not given up while it is being
    // paid for.
    if (_isHide || _isPurchasing) return;
    if (getItButton) getItButton->Hide(false);
    if (additionalGetItButton) additionalGetItButton->SetInteractable(false);
    if (noThanksButton) noThanksButton->Hide(false);
    _isHide = true;
    ProgressionManager::ItemInfo item;
    // Read before the skip below, because the event at the end still needs the item that was on
    // offer.
    const bool hadItem = ProgressionManager::Instance().TryGetCurrentItemInfo(item);
    const Ref<NewSkinProgress> self = this;
    _timers.Add(PlayForwardThen(hideRewardAnimation.Get(), this, [self] {
        if (NewSkinProgress* panel = self.Get()) Call(panel->_onFinishCallback);
    }));
    ProgressionManager::Instance().SkipCurrentItemPurchase();
    // Nothing is reported as lost when there was no item or it is already open.
    if (!hadItem || !item.shopItem || item.shopItem->IsOpen()) return;
    std::vector<std::shared_ptr<ShopItemBase>> open;
    const ItemType type = item.shopItem->CurrentItemType();
    if (!ShopManager::Instance().TryGetAll(type, true, open)) return;
    // The size becomes an int before 1 is taken off, so a list of 5 reports 4 and an empty one
    // gives -1 instead of wrapping round.
    BraskKitManager::TrackEvent("item_lose", static_cast<int>(open.size()) - 1, 1, item.shopItem->ShopItemName(),
                                EnumName(type));
}

}  // namespace julienne
