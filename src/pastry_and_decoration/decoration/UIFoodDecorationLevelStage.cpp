/*
 * Runs the screen side of a decoration stage: the title, the tutorial hints, the next-stage and
 * premium buttons, and the return buttons of the decorations. SetLevelStage binds a stage and
 * builds the return buttons, ShowInternal starts a showing, and HideInternal ends it. The binding
 * has to come before the showing, because ShowInternal attaches to the cached stage and hears no
 * stage events without one. Listeners have three lifetimes: those of the bound stage, those of one
 * showing, and the finishing listener, which outlives a hide.
 */
#include "pastry_and_decoration/decoration/UIFoodDecorationLevelStage.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/Level.h"
#include "level/LevelServices.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/FoodDecorationReturnButton.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

void ToBegin(MTweenAnimation* tween) {
    if (tween) tween->SetBeginState();
}

void PlayFromStart(MTweenAnimation* tween) {
    if (tween) tween->PlayForwardFromStart();
}

}  // namespace

void UIFoodDecorationLevelStage::OnCreate() {
    ToBegin(titleShowAnimation);
    ToBegin(titleHideAnimation);
    if (premiumDecorationButton) premiumDecorationButton->Hide(true);
    // Immediate hides, so neither hint is in view before the first showing.
    HideHint(tapTutorialShowAnimation, tapTutorialHideAnimation, true);
    HideHint(swipeTutorialShowAnimation, swipeTutorialHideAnimation, true);
}

void UIFoodDecorationLevelStage::OnDestroy() {
    // A level destroyed mid-stage takes no shared listener with it.
    _skipTimer.Dispose();
    _returnClicks.Dispose();
    _finishingListener.Dispose();
    _stageListeners.Clear();
    _shownListeners.Clear();
}

// Without a profile there is no tutorial. With one, it lasts until HideInternal records it as
// shown, so the answer can change between two showings of the same display.
bool UIFoodDecorationLevelStage::IsTutorial() const {
    StatisticsManager* profile = StatisticsManager::Instance();
    return profile && !profile->WasDecorationTutorialShown().Value();
}

void UIFoodDecorationLevelStage::SetLevelStage(IGameScreenStage& screenStage) {
    // The stage passed in need not be the decoration stage itself: its node is searched first, and
    // the direct cast is the fallback.
    auto* link = dynamic_cast<Component*>(&screenStage);
    FoodDecorationLevelStage* stage = link ? link->GetNode().Get<FoodDecorationLevelStage>() : nullptr;
    if (!stage) stage = dynamic_cast<FoodDecorationLevelStage*>(&screenStage);
    // A stage of another dish family changes nothing here: an earlier cached stage keeps its
    // listeners and buttons.
    if (!stage || !Serves(*stage)) return;
    _cachedDecorationLevelStage = stage;
    // Binding again first drops the previous listeners and return buttons, so no event is handled
    // twice and no button points to an old decoration.
    _stageListeners.Clear();
    for (auto& button : _returnButtons) {
        if (button) button->GetNode().Destroy();
    }
    _returnButtons.clear();
    Ref<UIFoodDecorationLevelStage> self(this);
    _stageListeners.Add(stage->OnMaxProgressReached().Add(*this, [self] {
        if (!self || !self->nextStageButton) return;
        // The click handler goes before the hide animation starts, so a press on the fading button
        // cannot skip the stage.
        self->nextStageButton->OnClick().RemoveAll();
        self->nextStageButton->Hide(false);
    }));
    if (premiumDecorationButton) {
        _stageListeners.Add(stage->OnPlateShow.Add(*this, [self] {
            if (!self || !self->_cachedDecorationLevelStage) return;
            if (!self->_cachedDecorationLevelStage->IsNonPurchasedPremiumDecorationExist()) return;
            self->premiumDecorationButton->Show(false);
            // A plate shown more than once would otherwise stack handlers, and one press would ask
            // for several purchases.
            self->premiumDecorationButton->OnClick().RemoveAll();
            self->premiumDecorationButton->OnClick().Add(*self, [self] {
                if (self) self->PremiumAction();
            });
            // Availability only labels the tracked event; the button is shown either way.
            const bool available = BraskKitManager::IsRewardedAvailable(BaseDecoration::kPremiumRewardedPlace);
            BraskKitManager::TrackEvent("slot_on_screen", "get_premium_decoration",
                                        available ? "available" : "unavailable");
        }));
        _stageListeners.Add(stage->OnPremiumDecorationPurchased.Add(*this, [self] {
            if (!self || !self->_cachedDecorationLevelStage) return;
            // The button stays while another premium decoration is still unpurchased.
            if (self->_cachedDecorationLevelStage->IsNonPurchasedPremiumDecorationExist()) return;
            self->premiumDecorationButton->Hide(false);
            self->premiumDecorationButton->OnClick().RemoveAll();
        }));
    }
    for (const Ref<BaseDecoration>& decoration : stage->Decorations()) {
        if (!decoration) continue;
        Node* parent = nullptr;
        // The first entry with the decoration's value type gives the parent. A decoration without
        // an entry gets no return button, which is why ButtonOf may return null.
        for (const auto& info : returnButtonInfos) {
            if (info.valueType == decoration->ValueType()) {
                parent = info.parent;
                break;
            }
        }
        if (!parent) continue;
        auto* button = Instantiate<FoodDecorationReturnButton>(returnButtonTemplate, parent);
        if (!button) continue;
        button->Initialize(decoration);
        _returnButtons.emplace_back(button);
    }
    // Return buttons start hidden and disabled; each is enabled when its own decoration starts and
    // disabled again when that one finishes.
    for (auto& button : _returnButtons) {
        button->Hide(true, true);
        button->SetIsEnabled(false);
    }
}

void UIFoodDecorationLevelStage::ShowInternal(bool immediately) {
    _isTitleShown = true;
    if (titleShowAnimation) {
        if (immediately) {
            titleShowAnimation->SetEndState();
        } else {
            titleShowAnimation->PlayForwardFromStart();
        }
    }
    if (IsTutorial()) {
        if (immediately && tapTutorialShowAnimation) {
            tapTutorialShowAnimation->SetEndState();
        } else {
            ShowHint(tapTutorialShowAnimation);
        }
        // Tells the selection handler and HideInternal which hint to take away.
        _currentTutorialState = TutorialState::Tap;
    }
    _shownListeners.Clear();
    Ref<UIFoodDecorationLevelStage> self(this);
    if (FoodDecorationLevelStage* stage = _cachedDecorationLevelStage) {
        // The handler must end its own subscription after one call, but that subscription exists
        // only once Add has returned. The shared holder is captured empty and filled by the
        // assignment.
        auto selected = std::make_shared<Subscription>();
        *selected = stage->OnDecorationSelected.Add(*this, [self, selected] {
            selected->Dispose();
            if (!self) return;
            if (self->_currentTutorialState == TutorialState::Tap) {
                self->HideHint(self->tapTutorialShowAnimation, self->tapTutorialHideAnimation, false);
            }
            // This hint goes by level number, not by the tutorial flag: it plays up to level 2 and
            // not from level 3 on.
            if (LevelServices::Current().CurrentLevelNumber() <= 2) PlayFromStart(self->swipeTutorialShowAnimation);
            self->_currentTutorialState = TutorialState::Swipe;
        });
        // Also held with the showing's listeners, so that a hide ends it when no decoration was
        // ever selected.
        _shownListeners.Add(*selected);
        auto used = std::make_shared<Subscription>();
        *used = stage->OnDecorationUsed.Add(*this, [self, used] {
            used->Dispose();
            if (!self) return;
            // The tutorial starts no skip timer, so the first use of a decoration is what brings
            // up the next-stage button.
            if (self->IsTutorial()) self->ShowNextStageButton();
            if (self->_currentTutorialState == TutorialState::Swipe &&
                LevelServices::Current().CurrentLevelNumber() <= 2) {
                self->HideHint(self->swipeTutorialShowAnimation, self->swipeTutorialHideAnimation, false);
            }
            self->_currentTutorialState = TutorialState::None;
        });
        _shownListeners.Add(*used);
        _shownListeners.Add(stage->OnDecorationStarted.Add(*this, [self](IFoodDecoration& decoration) {
            if (!self || self->_isHidden) return;
            // The tool in the hand rises over the dish to the top of the screen: the title, read by now, makes way.
            self->HideTitle(false);
            if (FoodDecorationReturnButton* button = self->ButtonOf(decoration)) {
                button->SetIsEnabled(true);
                button->Show(false, true, {});
            }
        }));
        _finishingListener = stage->OnDecorationFinishing.Add(*this, [self](IFoodDecoration& decoration) {
            if (!self) return;
            // After a hide this call is the last one: the listener ends itself, then still puts
            // the return button away.
            if (self->_isHidden) self->_finishingListener.Dispose();
            if (FoodDecorationReturnButton* button = self->ButtonOf(decoration)) {
                button->Hide(false, true);
                button->SetIsEnabled(false);
            }
        });
    }
    if (nextStageButton) {
        nextStageButton->Hide(true);
        // Handlers left from an earlier showing would make one press skip twice.
        nextStageButton->OnClick().RemoveAll();
        nextStageButton->OnClick().Add(*this, [self] {
            if (self) self->SkipAction();
        });
        // Outside the tutorial the button appears after the delay, whether or not a decoration has
        // been used.
        if (!IsTutorial()) {
            _skipTimer.Dispose();
            _skipTimer = Timer::After(*this, nextStageButtonShowDelay, [self] {
                if (self) self->ShowNextStageButton();
            });
        }
    }
    // The click event belongs to the class, not to one button, so a click on any return button
    // arrives here and stops the current decoration. HideInternal has to drop this listener, or a
    // hidden display would go on answering.
    _returnClicks = FoodDecorationReturnButton::OnClick().Add(*this, [self](FoodDecorationReturnButton&) {
        if (self && self->_cachedDecorationLevelStage) self->_cachedDecorationLevelStage->TryStopCurrentDecoration();
    });
    _isHidden = false;
}

// Called when a decoration starts and again from HideInternal: whichever comes first takes the
// title away, and the later call finds the flag down and returns.
void UIFoodDecorationLevelStage::HideTitle(bool immediately) {
    // Once a showing: a second fade would start from the shown title and flash it.
    if (!std::exchange(_isTitleShown, false) || !titleHideAnimation) return;
    if (immediately) {
        titleHideAnimation->SetEndState();
    } else {
        titleHideAnimation->PlayForwardFromStart();
    }
}

// Ends the showing but keeps the cached stage and the return buttons, so ShowInternal can run
// again without a new SetLevelStage.
void UIFoodDecorationLevelStage::HideInternal(bool immediately) {
    HideTitle(immediately);
    if (_currentTutorialState == TutorialState::Swipe) {
        HideHint(swipeTutorialShowAnimation, swipeTutorialHideAnimation, immediately);
    } else if (_currentTutorialState == TutorialState::Tap) {
        HideHint(tapTutorialShowAnimation, tapTutorialHideAnimation, immediately);
    }
    if (_cachedDecorationLevelStage) {
        // The finishing listener stays: the decoration in use still reports its finish.
        _shownListeners.Clear();
        // Ends the tutorial for later showings. It is written only with a stage cached, so a
        // display that never had one does not use the tutorial up.
        if (StatisticsManager* profile = StatisticsManager::Instance()) profile->WasDecorationTutorialShown().Set(true);
    }
    // A timer still pending would bring the next-stage button back after the hide.
    _skipTimer.Dispose();
    for (UIAnimatedButtonWrapper* button : {nextStageButton.Get(), premiumDecorationButton.Get()}) {
        if (!button) continue;
        button->Hide(immediately);
        button->OnClick().RemoveAll();
    }
    _returnClicks.Dispose();
    _isHidden = true;
}

void UIFoodDecorationLevelStage::ShowNextStageButton() {
    if (nextStageButton) nextStageButton->Show(false);
}

void UIFoodDecorationLevelStage::SkipAction() {
    // Dropping the handler first makes this press the only one, so a quick second tap cannot start
    // another stage change.
    if (nextStageButton) nextStageButton->OnClick().RemoveAll();
    FoodDecorationLevelStage* stage = _cachedDecorationLevelStage;
    // Without a cached stage the click is tracked under this display's own type.
    const LevelStageType type = stage ? stage->StageType() : StageType();
    BraskKitManager::TrackClick(EnumName(type) + "_skip", "game_screen");
    if (stage && stage->CachedLevel()) stage->CachedLevel()->StartNextStage();
}

// Does not hide the button itself: that waits until the stage reports the purchase through
// OnPremiumDecorationPurchased.
void UIFoodDecorationLevelStage::PremiumAction() {
    if (_cachedDecorationLevelStage) _cachedDecorationLevelStage->TryPurchasePremiumDecoration();
    BraskKitManager::TrackClick("get_rewarded_decoration", "game_screen");
}

void UIFoodDecorationLevelStage::ShowHint(MTweenAnimation* show) { PlayFromStart(show); }

void UIFoodDecorationLevelStage::HideHint(MTweenAnimation* show, MTweenAnimation* hide, bool immediately) {
    if (immediately) {
        // Hidden is where the hide ends; its start is the hint in full view.
        ToBegin(show);
        if (hide) hide->SetEndState();
        return;
    }
    // Stopped first, so that a show still playing does not work against the hide on the same hint.
    if (show) show->Stop();
    if (hide) hide->PlayForwardFromStart();
}

// Matches by the decoration's address, not its type, so two decorations of one type keep separate
// buttons.
FoodDecorationReturnButton* UIFoodDecorationLevelStage::ButtonOf(const IFoodDecoration& decoration) const {
    for (const auto& button : _returnButtons) {
        if (button && button->Decoration() == &decoration) return button;
    }
    return nullptr;
}

}  // namespace julienne
