/*
 * Runs the prize draw from the entrance to the way out. `ShowStart` draws the prizes, sets the
 * epic one apart from the pool and builds the cards; a tap then goes through `OnButtonClick`,
 * which picks a prize by tap rank, writes it into the card and opens the card at once or after a
 * video. Prizes are passed around as indexes into `_drawn`, so that list must not change once the
 * cards exist. Input is blocked on an accepted tap, before the card or video starts, and released
 * by the callback handed down to them.
 */
#include "meta/rewards/RewardCustomerScreen.h"

#include <algorithm>

#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Image.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/serialization/Json.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/util/ArrayExtention.h"
#include "meta/result/IResultRestaurant.h"
#include "meta/rewards/RewardCustomerScreenButton.h"
#include "ui/screens/GUIManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

constexpr const char* kScreenName = "reward_customer_screen";
constexpr const char* kRewardedPlace = "ad_rewarded_collect_customer_reward";
constexpr int kCardCount = 3;

void SetActive(Image* image, bool active) {
    if (image && image->GetNode().ActiveSelf() != active) image->GetNode().SetActive(active);
}

}  // namespace

void RewardCustomerScreen::OnCreate() {
    if (cancelButton) _clicks.Add(cancelButton->OnClick().Add(this, [this] { Leave(); }));
}

// Timers go first, so the delayed cancel button cannot appear during teardown. The cards are then
// read for loss events; one whose `Ref` is already empty reports nothing.
void RewardCustomerScreen::OnDestroy() {
    _timers.Clear();
    // What was on offer and not taken.
    for (const Ref<RewardCustomerScreenButton>& ref : _rewardCustomerScreenButtons) {
        RewardCustomerScreenButton* button = ref.Get();
        if (!button || button->IsOpened()) continue;
        const std::shared_ptr<ShopItemBase>& item = button->GetRewardCustomerReward().showItem;
        // A prize that another card has just given is not lost.
        if (!item || item->IsOpen()) continue;
        std::vector<std::shared_ptr<ShopItemBase>> opened;
        if (!ShopManager::Instance().TryGetAll(item->CurrentItemType(), true, opened)) continue;
        BraskKitManager::TrackEvent("item_lose", static_cast<int>(opened.size()) - 1, button->IsRewarded() ? 1 : 2,
                                    item->shopItemName, EnumName(item->CurrentItemType()));
    }
    _clicks.Clear();
    if (cancelButton) cancelButton->OnClick().RemoveAll();
}

void RewardCustomerScreen::ShowStart() {
    Screen::ShowStart();
    BraskKitManager::TrackScreen(kScreenName);
    if (cancelButton) cancelButton->Hide(true);
    if (MTweenAnimation* animation = showScreenAnimation.Get()) animation->PlayForwardFromStart();

    const EventDesc slots{{"get_coins", "get_tableware"}};
    BraskKitManager::TrackEvent("slot_on_screen", Json::Write(slots),
                                BraskKitManager::IsRewardedAvailable(kRewardedPlace) ? "available" : "unavailable");

    std::vector<WeightIndex>* epicWeights = nullptr;
    if (!RewardCustomerManager::Instance().TryGetRewards(kCardCount, _drawn, epicWeights)) {
        // Nothing to offer: the way out comes at once instead of after a tap that can never happen.
        Log::Warning("The reward customer has no prizes to offer");
        _drawn.clear();
        if (cancelButton) cancelButton->Show(false);
        return;
    }
    // Ranks count from 0, so -1 matches no tap and the epic prize is then left to the last resort
    // in `ChoosePrize`.
    _epicTapIndex =
        epicWeights && !epicWeights->empty() ? ArrayRandomExtension::RandomObjectWithWeights(*epicWeights).index : -1;
    _epicPrize = -1;
    _pool.clear();
    // Splits the draw: with the epic prize at 0 and two others, `_epicPrize` is 0 and `_pool` is
    // {1, 2}. Only the first epic is remembered; a further one would be in neither place and could
    // come up only after the pool has run out in `ChoosePrize`.
    for (int i = 0; i < static_cast<int>(_drawn.size()); ++i) {
        if (_drawn[static_cast<size_t>(i)].rewardType == RewardType::Epic) {
            if (_epicPrize < 0) _epicPrize = i;
        } else {
            _pool.push_back(i);
        }
    }
    if (_epicPrize >= 0) {
        const ShopItemBase& epic = *_drawn[static_cast<size_t>(_epicPrize)].showItem;
        RewardArt::SetPicture(topPrizeIcon.Get(), epic);
        RewardArt::SetPicture(moneyImage.Get(), epic);
        const bool coins = epic.CurrentItemType() == ItemType::Coins;
        SetActive(moneyImage.Get(), coins);
        SetActive(topPrizeIcon.Get(), !coins);
        if (!coins) _topPrizePreview = MakeRewardPreview(epic, topPrizeSpots);
    }
    _tapCounter = 0;

    for (int i = 0; i < static_cast<int>(_drawn.size()); ++i) {
        RewardCustomerScreenButton* button = CreateButton(_drawn[static_cast<size_t>(i)]);
        // A failed card is skipped before both pushes below, which keeps `_assigned[i]` speaking
        // of card i.
        if (!button) continue;
        button->Hide(true, {});
        const Ref<RewardCustomerScreenButton> ref = button;
        button->Show(false, [this, ref] {
            if (!ref) return;
            // Touches count only from here on: a tap during the entrance would have had nobody to hear it.
            _clicks.Add(ref->OnClickEvent().Add(this, [this, ref] {
                if (ref) OnButtonClick(*ref);
            }));
            // A card whose entrance ends after the first tap stays shut to free taps, since the
            // counter has moved on by then.
            ref->SetFreeTapEnabled(_tapCounter == 0);
        });
        _rewardCustomerScreenButtons.push_back(ref);
        _assigned.push_back(i);
    }
}

RewardCustomerScreenButton* RewardCustomerScreen::CreateButton(const RewardCustomerReward& reward) {
    RewardCustomerScreenButton* button = Instantiate<RewardCustomerScreenButton>(buttonTemplate, buttonsParent.Get());
    if (!button) {
        Log::Error("The reward customer's card template makes no card");
        return nullptr;
    }
    button->Initialize(reward);
    return button;
}

// Looks for a card that holds the prize and has given it; such a card keeps its entry, as
// `OnButtonClick` turns opened cards away.
bool RewardCustomerScreen::IsGranted(int prize) const {
    for (size_t i = 0; i < _rewardCustomerScreenButtons.size(); ++i) {
        const RewardCustomerScreenButton* button = _rewardCustomerScreenButtons[i].Get();
        if (button && _assigned[i] == prize && button->IsGranted()) return true;
    }
    return false;
}

// Example with the epic at 0, pool {1, 2} and `_epicTapIndex` 1: tap 0 takes 1 or 2, tap 1 gets 0
// and tap 2 the remaining one. If the video of tap 1 is declined, that rank is spent; tap 3 then
// finds the pool empty and is offered 0 again, the first prize not granted.
int RewardCustomerScreen::ChoosePrize(int tap) {
    if (tap == _epicTapIndex && _epicPrize >= 0) return _epicPrize;
    if (!_pool.empty()) {
        const int at = Random::Range(0, static_cast<int>(_pool.size()));
        const int prize = _pool[static_cast<size_t>(at)];
        // Removal happens at the tap, not at the grant, so a declined prize returns only through
        // the loop below.
        _pool.erase(_pool.begin() + at);
        return prize;
    }
    // Declined videos have used the pool up: offer again what has not been won.
    for (int i = 0; i < static_cast<int>(_drawn.size()); ++i) {
        if (!IsGranted(i)) return i;
    }
    return _drawn.empty() ? -1 : static_cast<int>(_drawn.size()) - 1;
}

void RewardCustomerScreen::OnButtonClick(RewardCustomerScreenButton& button) {
    if (_leaving || button.IsOpened()) return;
    const int tap = _tapCounter;
    const int prize = ChoosePrize(tap);
    if (prize < 0) return;
    const auto slot = std::find(_rewardCustomerScreenButtons.begin(), _rewardCustomerScreenButtons.end(),
                                Ref<RewardCustomerScreenButton>(&button));
    // Recorded before the card opens, because `IsGranted` pairs the card's state with this index.
    if (slot != _rewardCustomerScreenButtons.end())
        _assigned[static_cast<size_t>(slot - _rewardCustomerScreenButtons.begin())] = prize;
    const bool wasRewarded = button.IsRewarded();
    button.Initialize(_drawn[static_cast<size_t>(prize)]);
    // A blocker that has gone is dropped by the manager itself.
    const Callback enable = [self = Ref<RewardCustomerScreen>(this)] {
        if (self) GUIManager::InputEnable(self.Get());
    };
    if (tap == 0) {
        for (const Ref<RewardCustomerScreenButton>& other : _rewardCustomerScreenButtons) {
            if (other) other->SetFreeTapEnabled(false);
        }
        if (_drawn[static_cast<size_t>(prize)].rewardType == RewardType::Epic && showTopPrizeWinAnimation)
            showTopPrizeWinAnimation->PlayForwardFromStart();
        GUIManager::InputDisable(this);
        ProcessUnrewardedClick(button, enable);
        _timers.Add(Timer::After(this, GameSettings::Instance().prizeCustomerSkipButtonShowDelay, [this] {
            if (!_leaving && cancelButton) cancelButton->Show(false);
        }));
    } else {
        // `Initialize` cleared the card's offer; it is still one until its video pays.
        if (wasRewarded) button.ShowRewardedButton({});
        GUIManager::InputDisable(this);
        ProcessRewardedClick(button, enable);
    }
    // Counts the tap whatever the video's outcome, so no rank comes twice.
    ++_tapCounter;
}

void RewardCustomerScreen::ProcessUnrewardedClick(RewardCustomerScreenButton& button, Callback onFinish) {
    BraskKitManager::TrackClick("get", kScreenName);
    const Ref<RewardCustomerScreenButton> opened = &button;
    button.Open(OpenItemMethodType::Free, [this, opened, onFinish] {
        // One callback for all the other cards: the first to finish showing its offer calls it.
        auto once = std::make_shared<Callback>(onFinish);
        // The stored callback is swapped out before it is called: with two other cards the first
        // to finish releases input, and the second finds it empty.
        const Callback shared = [once] {
            if (Callback call = std::exchange(*once, {})) call();
        };
        bool any = false;
        for (const Ref<RewardCustomerScreenButton>& other : _rewardCustomerScreenButtons) {
            if (!other || other == opened) continue;
            other->ShowRewardedButton(shared);
            any = true;
        }
        // Without another card nobody would call back and input would stay blocked.
        if (!any) shared();
    });
}

// Holds the screen and the card by `Ref`, as the video can outlast them. An unearned video goes
// straight to `onFinish` and leaves the card unopened, with its offer, ready for another tap; an
// earned one passes `onFinish` on to `Open`.
void RewardCustomerScreen::ProcessRewardedClick(RewardCustomerScreenButton& button, Callback onFinish) {
    BraskKitManager::TrackClick("buy_rewarded", kScreenName);
    const Ref<RewardCustomerScreenButton> card = &button;
    const Ref<RewardCustomerScreen> self = this;
    BraskKitManager::ShowRewarded(kRewardedPlace, [self, card, onFinish](bool earned) {
        if (!earned || !self || !card) {
            Call(onFinish);
            return;
        }
        if (card->GetRewardCustomerReward().rewardType == RewardType::Epic && self->showTopPrizeWinAnimation)
            self->showTopPrizeWinAnimation->PlayForwardFromStart();
        card->Open(OpenItemMethodType::RewardedVideo, onFinish);
    });
}

// Runs once: `_leaving` also makes `OnButtonClick` ignore taps, and clearing the timers stops a
// pending cancel button from returning.
void RewardCustomerScreen::Leave() {
    if (_leaving) return;
    _leaving = true;
    _timers.Clear();
    if (cancelButton) cancelButton->Hide(false);
    for (const Ref<RewardCustomerScreenButton>& button : _rewardCustomerScreenButtons) {
        if (button) button->Hide(false, {});
    }
    if (IResultRestaurant* restaurant = IResultRestaurant::Current()) restaurant->ShowOrderCustomer();
    BraskKitManager::TrackClick("close", kScreenName);
}

}  // namespace julienne
