/*
 * Runs a shop row of ingredient cards beside a video that pays coins, until the player leaves or
 * has taken everything. ShowStart fetches the offers and fills two lists in step, preview boxes
 * with their pieces and cards, so one index addresses both. A tap goes through OnButtonClick to
 * the coins or the video path; the card's Open then calls Collect, which counts the offer and
 * starts its pieces flying. TryClose and the cancel button are the two ways out and meet in
 * HandOver. Videos can outlast the screen, so their callbacks hold refs and copies instead of a
 * plain pointer.
 */
#include "meta/rewards/RewardIngredientsScreen.h"

#include <algorithm>

#include "cutting/Cuttable.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Text.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Json.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "foundation/util/Bezier.h"
#include "foundation/util/TransfromExtension.h"
#include "meta/result/IResultRestaurant.h"
#include "meta/rewards/RewardIngredientsScreenButton.h"
#include "stations/fridge/FridgeContainer.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

constexpr const char* kScreenName = "reward_ingredients_screen";
constexpr const char* kIngredientPlace = "ad_rewarded_collect_customer_reward_ingredient";
constexpr const char* kCoinsPlace = "ad_rewarded_collect_customer_reward_ingredient_coins";
// Serves both as the number of offers asked for and as the number that must be bought before the
// screen closes by itself.
constexpr int kOfferCount = 3;

// Null while there is no GUI manager, so callers test the result before they reach for counters or
// effects.
ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->GetScreenManager() : nullptr;
}

// Kept free of the screen so that a payout can still run from a callback after the screen has been
// destroyed.
void CreditCoins(int coins) {
    if (StatisticsManager* profile = StatisticsManager::Instance()) profile->AddCoins(coins, kScreenName);
}

/// The layout with as many anchors as offers, else the smallest that has room for them; null when none has.
const RewardIngredientsScreenIngredientTransformInfo* FindLayout(
    const std::vector<RewardIngredientsScreenIngredientTransformInfo>& layouts, size_t offers) {
    const RewardIngredientsScreenIngredientTransformInfo* roomy = nullptr;
    for (const auto& layout : layouts) {
        if (layout.transformsInfos.size() == offers) return &layout;
        // Keeps the tightest fit seen so far: for 2 offers and layouts of 5 and 3 anchors, the 5
        // is held first and then replaced by the 3. An exact match returns at once, wherever it
        // stands in the list.
        if (layout.transformsInfos.size() > offers &&
            (!roomy || layout.transformsInfos.size() < roomy->transformsInfos.size()))
            roomy = &layout;
    }
    return roomy;
}

}  // namespace

void RewardIngredientsScreen::OnCreate() {
    if (cancelButton) _clicks.Add(cancelButton->OnClick().Add(this, &RewardIngredientsScreen::CancelButton_OnClick));
    if (adsButton) _clicks.Add(adsButton->OnClick().Add(this, &RewardIngredientsScreen::AdsButton_OnClick));
}

void RewardIngredientsScreen::OnDestroy() {
    // The delayed callbacks use the plain `this`, so the pending ones are dropped before anything
    // else is taken down.
    _timers.Clear();
    _clicks.Clear();
    if (cancelButton) cancelButton->OnClick().RemoveAll();
    if (adsButton) adsButton->OnClick().RemoveAll();
}

void RewardIngredientsScreen::ShowStart() {
    Screen::ShowStart();
    BraskKitManager::TrackScreen(kScreenName);
    if (cancelButton) cancelButton->Hide(true);
    if (adsButton) adsButton->Hide(true);
    const EventDesc slots{{"get_coins", "get_ingredient"}};
    BraskKitManager::TrackEvent("slot_on_screen", Json::Write(slots),
                                BraskKitManager::IsRewardedAvailable(kIngredientPlace) ? "available" : "unavailable");
    // The cancel button comes late, and not at all once the hand-over has begun, as it would
    // otherwise appear over a screen that is hiding.
    _timers.Add(Timer::After(this, GameSettings::Instance().ingredientsCustomerSkipButtonShowDelay, [this] {
        if (!_handingOver && cancelButton) cancelButton->Show(false);
    }));
    if (adsButton) adsButton->Show(false);
    if (MTweenAnimation* animation = showScreenAnimation.Get()) animation->PlayForwardFromStart();

    std::vector<RewardIngredientsCostInfo> infos;
    // Without offers the method stops here, but the cancel button's timer is already running, so
    // the player still has a way out.
    if (!ShopManager::Instance().GetRewardIngredientsData().TryGetNextIngredients(kOfferCount, infos)) {
        Log::Warning("The ingredient seller has nothing to offer");
        return;
    }
    // Every label shows the first row's reward, the same amount that `coinsCount` keeps for the
    // video button. `front()` needs at least one row, so this has to stay below the early return.
    for (const Ref<Text>& label : rewardButtonLabels) {
        if (label) label->SetText(std::to_string(infos.front().reward));
    }
    coinsCount = infos.front().reward;

    const RewardIngredientsScreenIngredientTransformInfo* layout = FindLayout(ingredientTransformInfos, infos.size());
    if (!layout) {
        Log::Error("The ingredient seller has no layout for {} offers", infos.size());
        return;
    }
    // A negative result from `Find` means that the layer is not known by that name; the engine's
    // own UI layer then takes its place.
    const int uiLayer = Layers::Find(GameLayers::UI) >= 0 ? Layers::Find(GameLayers::UI) : Layers::kUI;
    const int n = static_cast<int>(infos.size());
    for (int i = 0; i < n; ++i) {
        const RewardIngredientsCostInfo& info = infos[static_cast<size_t>(i)];
        Offer offer;
        // In range for each `i`, because FindLayout returns only layouts with at least as many
        // anchors as there are offers.
        Node* anchor = layout->transformsInfos[static_cast<size_t>(i)].Get();
        // An offer without an anchor or a shop item gets no preview. It still gets its entry and
        // its card, with a null container and no pieces.
        Node* preview = anchor && info.shopItem ? Instantiate(info.shopItem->PreviewTemplate(), anchor) : nullptr;
        if (preview) {
            TransfromExtension::ResetTransform(*preview);
            if (FridgeContainer* container = preview->GetInChildren<FridgeContainer>(true)) {
                container->SwitchPremium(i == n - 1);
                offer.container = container;
            }
            // The pieces stay as they lie, with their bodies; only their cutting goes, so they are no food in play.
            for (Cuttable* cuttable : preview->GetAllInChildren<Cuttable>(true)) {
                // The node is noted before the component goes, since the component is what leads
                // to it.
                offer.pieces.emplace_back(&cuttable->GetNode());
                cuttable->DestroyComponent();
            }
            if (FridgeContainer* container = offer.container.Get()) container->ingredients.clear();
            for (Renderer* renderer : preview->GetAllInChildren<Renderer>(true)) renderer->GetNode().SetLayer(uiLayer);
        }
        _offers.push_back(std::move(offer));
        RewardIngredientsScreenButton* button = CreateButton(info, layout->horizontalLayoutGroup.Get(), i, i == n - 1);
        // A null card is stored too. Skipping it would shift the later cards against `_offers`,
        // and a tap would then collect the wrong offer.
        _rewardCustomerScreenButtons.emplace_back(button);
        if (!button) continue;
        const Ref<RewardIngredientsScreenButton> ref = button;
        // Cards appear one after another: with the default delays of 0.1 s, card 0 starts at 0.1
        // s, card 1 at 0.2 s and card 2 at 0.3 s.
        _timers.Add(
            Timer::After(this, firstButtonShowDelay + showDelayBetweenButtons * static_cast<float>(i), [this, ref, i] {
                if (!ref) return;
                // The tap handler is attached only when the card's show has ended, so taps during
                // the animation do nothing. The ref is tested again there because the card may
                // have gone in the meantime.
                ref->Show(false, [this, ref, i] {
                    if (ref) _clicks.Add(ref->OnClickEvent().Add(this, [this, i] { OnButtonClick(i); }));
                });
            }));
    }
}

RewardIngredientsScreenButton* RewardIngredientsScreen::CreateButton(const RewardIngredientsCostInfo& info,
                                                                     Node* parent, int index, bool isRewarded) {
    auto* button = Instantiate<RewardIngredientsScreenButton>(buttonTemplate, parent);
    if (!button) {
        Log::Error("The ingredient seller's card template makes no card");
        return nullptr;
    }
    button->Initialize(info, index);
    button->SetIsRewarded(isRewarded);
    return button;
}

// Indexes both lists without a range check, so `offer` must be a position that ShowStart filled.
// The collect callback holds a ref to the screen, because on the video path it may run after the
// screen has gone.
void RewardIngredientsScreen::OnButtonClick(int offer) {
    RewardIngredientsScreenButton* button = _rewardCustomerScreenButtons[static_cast<size_t>(offer)].Get();
    // A card that has been taken, or a screen on its way out, takes no more taps.
    if (!button || button->IsOpened() || _handingOver) return;
    const Callback collect = [self = Ref<RewardIngredientsScreen>(this), offer] {
        if (self) self->Collect(offer);
    };
    if (button->IsRewarded()) {
        ProcessRewardedClick(*button, collect);
    } else {
        ProcessUnrewardedClick(*button, collect);
    }
}

void RewardIngredientsScreen::ProcessUnrewardedClick(RewardIngredientsScreenButton& button, Callback callback) {
    BraskKitManager::TrackClick("buy", kScreenName);
    StatisticsManager* profile = StatisticsManager::Instance();
    // The balance is checked again at the tap, whatever button was showing. An exact balance is
    // enough: 120 coins buy an offer that costs 120.
    if (!profile || profile->CoinsCount().Value() < button.CurrentCost()) return;
    // Open comes before the payment because it ends the card's coin subscription. Paid first, the
    // falling balance could make this card swap to its grey button just as it is being bought.
    button.Open(OpenItemMethodType::SoftMoney, std::move(callback));
    // Read before the coins are removed, so that the counter can run from the old value to the new
    // one: 500 with a price of 120 counts down to 380.
    const int balance = profile->CoinsCount().Value();
    profile->RemoveCoins(button.CurrentCost(), kScreenName);
    ScreenManager* screens = Screens();
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    if (UIValueCounter* counter = shared ? shared->CoinsCounter() : nullptr)
        counter->SetValue(balance, balance - button.CurrentCost(), 0.3f, 0, {});
}

void RewardIngredientsScreen::ProcessRewardedClick(RewardIngredientsScreenButton& button, Callback callback) {
    BraskKitManager::TrackClick("buy_rewarded", kScreenName);
    // One flag covers this video and the one for coins, so neither can be started while the other
    // is running.
    if (_videoRunning) return;
    _videoRunning = true;
    const Ref<RewardIngredientsScreenButton> card = &button;
    const Ref<RewardIngredientsScreen> self = this;
    // A shared copy keeps the item alive until the video ends, even if the card that supplied it
    // is destroyed.
    const std::shared_ptr<IngredientShopItem> item = button.GetRewardIngredientsCostInfo().shopItem;
    BraskKitManager::ShowRewarded(kIngredientPlace, [self, card, item, callback](bool earned) {
        // Cleared before the result is looked at, so that an unfinished video leaves the offer
        // open for another try.
        if (self) self->_videoRunning = false;
        if (!earned) return;
        if (card && !card->IsOpened()) {
            card->Open(OpenItemMethodType::RewardedVideo, callback);
        } else if (!card && item) {
            // The screen went while the video ran: the ingredient is still the player's.
            item->Open(OpenItemMethodType::RewardedVideo);
        }
    });
}

// Runs from inside the card's Open, before the shop item itself is opened, so nothing here may
// rely on `IsOpen()` of the item or `IsOpened()` of the card.
void RewardIngredientsScreen::Collect(int offer) {
    Offer& taken = _offers[static_cast<size_t>(offer)];
    // Each offer counts once, and before the close check, so that it is not reported as lost.
    if (taken.bought) return;
    taken.bought = true;
    ++ingredientsCollectCount;
    TryClose();
    RewardIngredientsData& data = ShopManager::Instance().GetRewardIngredientsData();
    // Moves on by one for each bought offer, and before the return below, so a purchase without a
    // preview box counts as well.
    data.IngredientBuyIndex().Set(data.IngredientBuyIndex().Value() + 1);
    FridgeContainer* container = taken.container.Get();
    if (!container) return;
    const RewardIngredientsScreenButton* button = _rewardCustomerScreenButtons[static_cast<size_t>(offer)].Get();
    if (button && button->IsRewarded()) container->DisablePremiumEffect();
    const Ref<FridgeContainer> box = container;
    // With four pieces and the default times, the last one takes off after 0.2 + 3 × 0.1 = 0.5 s
    // and the lid closes 0.5 s later, at 1.0 s, while that 0.75 s flight is still under way. The
    // routine gets its own copy of the pieces.
    StartRoutine(IngredientsFlyRoutine(taken.pieces, [this, box] {
        _timers.Add(Timer::After(this, fridgeContainerCloseDelay, [box] {
            if (box) box->PlayCoverAnimation(true, false);
        }));
    }));
}

void RewardIngredientsScreen::AdsButton_OnClick() {
    BraskKitManager::TrackClick("get_coins", kScreenName);
    if (isAdsButtonClicked || _videoRunning) return;
    _videoRunning = true;
    const Ref<RewardIngredientsScreen> self = this;
    // Copied now, since the amount must be known even if the screen no longer exists when the
    // video ends.
    const int coins = coinsCount;
    BraskKitManager::ShowRewarded(kCoinsPlace, [self, coins](bool earned) {
        if (self) self->_videoRunning = false;
        if (!earned) return;
        if (!self) {
            CreditCoins(coins);
            return;
        }
        RewardIngredientsScreen& screen = *self;
        if (screen.isAdsButtonClicked) return;
        // Set before TryClose, which tests this flag: if all three ingredients are already bought,
        // this video is what closes the screen.
        screen.isAdsButtonClicked = true;
        screen.TryClose();
        if (screen.adsButton) screen.adsButton->Hide(false);
        // The coins are paid when they land, also after the screen has gone: the amount is all the effect keeps.
        ScreenManager* screens = Screens();
        UICollectEffect* effect = screens ? screens->CoinsCollectEffect() : nullptr;
        // With no effect to play or no positive amount there is no landing to wait for, so the
        // credit is made at once.
        if (!effect || coins <= 0) {
            CreditCoins(coins);
            return;
        }
        const Vector3 from = screen.coinsCollectEffectTransform ? screen.coinsCollectEffectTransform->Position()
                                                                : screen.GetNode().Position();
        effect->Collect(coins, coins, from, [coins] { CreditCoins(coins); });
    });
}

// Reports the offers the player leaves behind. Both callers are guarded by `_closing` and
// `_handingOver`, so it runs at most once per screen.
void RewardIngredientsScreen::SendItemLose() {
    for (size_t i = 0; i < _rewardCustomerScreenButtons.size(); ++i) {
        const RewardIngredientsScreenButton* button = _rewardCustomerScreenButtons[i].Get();
        // The `bought` flag is needed beside `IsOpen()` below: when the last purchase closes the
        // screen, its item has not been opened yet.
        if (!button || _offers[i].bought) continue;
        const std::shared_ptr<IngredientShopItem>& item = button->GetRewardIngredientsCostInfo().shopItem;
        if (!item || item->IsOpen()) continue;
        std::vector<std::shared_ptr<ShopItemBase>> opened;
        if (!ShopManager::Instance().TryGetAll(item->CurrentItemType(), true, opened)) continue;
        // Sends the size of the list less one, so 4 entries give 3, followed by 1 for the video
        // offer or 2 for a coins offer.
        BraskKitManager::TrackEvent("item_lose", static_cast<int>(opened.size()) - 1, button->IsRewarded() ? 1 : 2,
                                    item->shopItemName, EnumName(item->CurrentItemType()));
    }
}

// Called after each purchase and after the coin video, so whichever comes last closes the screen.
// Three purchases without the coin video leave it open.
void RewardIngredientsScreen::TryClose() {
    if (ingredientsCollectCount < kOfferCount || !isAdsButtonClicked || _closing || _handingOver) return;
    _closing = true;
    if (adsButton) adsButton->Hide(false);
    if (cancelButton) cancelButton->Hide(false);
    for (const Ref<RewardIngredientsScreenButton>& button : _rewardCustomerScreenButtons) {
        if (button) button->Hide(false, {});
    }
    SendItemLose();
    // The cards get time to hide first. During this delay `_closing` keeps the cancel button from
    // reporting and leaving a second time.
    _timers.Add(Timer::After(this, screenAutoHideDelay, [this] { HandOver(); }));
}

void RewardIngredientsScreen::CancelButton_OnClick() {
    if (_closing || _handingOver) return;
    BraskKitManager::TrackClick("close", kScreenName);
    SendItemLose();
    if (cancelButton) cancelButton->Hide(false);
    for (const Ref<RewardIngredientsScreenButton>& button : _rewardCustomerScreenButtons) {
        if (button) button->Hide(false, {});
    }
    HandOver();
}

void RewardIngredientsScreen::HandOver() {
    if (_handingOver) return;
    _handingOver = true;
    const auto showOrder = [] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current()) restaurant->ShowOrderCustomer();
    };
    MTweenAnimation* animation = hideScreenAnimation.Get();
    // An animation without tweens counts as none, and the customer is called at once instead of
    // waiting for an end.
    if (!animation || animation->TweensInfos().empty()) {
        showOrder();
        return;
    }
    // The end listener is in place before the animation starts, so even a very short one cannot
    // finish unheard.
    OnNextEnd(*animation, this, showOrder);
    animation->PlayForwardFromStart();
}

Routine RewardIngredientsScreen::IngredientsFlyRoutine(std::vector<Ref<Node>> pieces, Callback onLastFlightStart) {
    co_await WaitSeconds{ingredientsFlyStartDelay};
    // Read once after the start delay, so all pieces of this box head for the same point even if
    // the target moves later.
    const Vector3 end = ingredientsFlyTarget ? ingredientsFlyTarget->Position() : GetNode().Position();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (Node* piece = pieces[i].Get()) {
            piece->SetParent(&GetNode(), true);
            // Started without being awaited, so the flights overlap and only the delay below
            // spaces them.
            StartRoutine(FlyRoutine(pieces[i], end, ingredientsFlyAnimation));
        }
        // No wait follows the last piece, which is why the callback comes as its flight starts and
        // not when it lands. Without pieces the callback is not called.
        if (i + 1 < pieces.size()) co_await WaitSeconds{ingredientsFlyIntermediateDelay};
    }
    if (!pieces.empty()) Call(onLastFlightStart);
}

// Only x and z follow the straight line; the height is taken as given. From (0, 2, 0) to (10, 4,
// 20), the default points give (0, 2, 0), (1, 30, 2), (9, 30, 18), (10, 4, 20).
std::vector<Vector3> RewardIngredientsScreen::GetCurvePoints(Vector3 start, const std::vector<CurvePointData>& points,
                                                             Vector3 end) {
    std::vector<Vector3> path{start};
    for (const CurvePointData& point : points) {
        const Vector3 along = Lerp(start, end, point.positionFactor);
        path.push_back({along.x, point.height, along.z});
    }
    path.push_back(end);
    return path;
}

Vector3 RewardIngredientsScreen::PathPoint(const std::vector<Vector3>& path, float s) {
    switch (path.size()) {
        case 0: return {};
        case 1: return path[0];
        // The share comes out of an adjustable curve that may leave 0 to 1; clamping keeps the
        // piece between its two ends.
        case 2: return Lerp(path[0], path[1], std::clamp(s, 0.0f, 1.0f));
        case 3: return Bezier::GetPoint(path[0], path[1], path[2], s);
        // With four points `size() - 2` is index 2, the plain cubic. With six, points 0, 1, 4 and
        // 5 are used.
        default:
            // More points than a cubic takes: its ends and the points next to them, so that it still lands.
            return Bezier::GetPoint(path[0], path[1], path[path.size() - 2], path.back(), s);
    }
}

Routine RewardIngredientsScreen::FlyRoutine(Ref<Node> piece, Vector3 end, FlyAnimation animation) {
    if (!piece) co_return;
    const std::vector<Vector3> path = GetCurvePoints(piece->Position(), animation.intermediatePoints, end);
    float elapsed = 0;
    // A duration of zero or less skips the loop, and with it the division below; the piece then
    // just disappears.
    while (animation.duration > 0) {
        elapsed += Time::Delta();
        const float s = animation.curve.Evaluate(std::clamp(elapsed / animation.duration, 0.0f, 1.0f));
        // Tested on each pass, because the piece may be destroyed while the routine waits for the
        // next frame.
        if (!piece) co_return;
        piece->SetPosition(PathPoint(path, s));
        // Checked after the move, so the last step is made at the full share of 1 before the loop
        // ends. At 0.3 s of 0.75 s the share is 0.4.
        if (elapsed >= animation.duration) break;
        co_await NextFrame{};
    }
    if (piece) piece->SetActive(false);
}

FridgeContainer* RewardIngredientsScreen::ContainerOf(int offer) const {
    return offer >= 0 && offer < static_cast<int>(_offers.size()) ? _offers[static_cast<size_t>(offer)].container.Get()
                                                                  : nullptr;
}

const std::vector<Ref<Node>>& RewardIngredientsScreen::PiecesOf(int offer) const {
    // The method returns a reference, so an index out of range needs an empty list that outlives
    // the call.
    static const std::vector<Ref<Node>> none;
    return offer >= 0 && offer < static_cast<int>(_offers.size()) ? _offers[static_cast<size_t>(offer)].pieces : none;
}

bool RewardIngredientsScreen::IsBought(int offer) const {
    return offer >= 0 && offer < static_cast<int>(_offers.size()) && _offers[static_cast<size_t>(offer)].bought;
}

}  // namespace julienne
