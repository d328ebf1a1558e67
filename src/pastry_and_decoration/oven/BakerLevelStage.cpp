/*
 * Takes the pan from the previous stage, bakes the pie against a timing dial, scores the result
 * and passes the pan on. Initialize picks the preset and gives it to the strategy;
 * StartStateInternal starts the dial, the grill and the sound together and subscribes to the
 * dial's progress and completion. A tap or a full dial leads to OnCompleted, which judges and asks
 * the level for the next stage after a delay. FinishStateInternal then opens the oven and hands
 * the pan over, and also ends and judges a bake that is still running. Two flags keep these ways
 * out apart: _isBaking and _isJudged.
 */
#include "pastry_and_decoration/oven/BakerLevelStage.h"

#include <algorithm>

#include "economy/items/ShopItems.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/bars/IngameProgressBars.h"
#include "level/hands/Hand.h"
#include "level/hands/HandPlace.h"
#include "level/qte/RandomPreset.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "level/rating/LevelStageRating.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/dough/DoughLevelStage.h"
#include "pastry_and_decoration/oven/Baker.h"
#include "pastry_and_decoration/oven/BakerController.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "pastry_and_decoration/oven/BakerRecipeStage.h"
#include "stations/grill/Grill.h"

namespace julienne {

namespace {

// Gives null both for no stage and for a previous stage that is not the dough stage, so callers
// need just one check.
DoughContainer* PanOf(ILevelStage* stage) {
    auto* dough = dynamic_cast<DoughLevelStage*>(stage);
    return dough ? dough->DoughContainer() : nullptr;
}

}  // namespace

// Defined here because the conversion to IRecipeStage needs the full BakerRecipeStage type, which
// the header only declares.
const IRecipeStage* BakerLevelStage::RecipeStage() const { return _recipeStage.get(); }

BakerController* BakerLevelStage::Controller() const {
    return baker ? baker->GetNode().Get<BakerController>() : nullptr;
}

BakerControllerStrategy* BakerLevelStage::Strategy() const {
    return baker ? baker->GetNode().Get<BakerControllerStrategy>() : nullptr;
}

// Windows are given in seconds and compared as shares of the whole duration, both ends included.
// With a duration of 4, a perfect window from 2.0 for 0.4 and a correct one from 1.6 for 1.4,
// perfect is 0.5 to 0.6 and correct 0.4 to 0.75: 0.55 is Perfect, 0.7 Correct, 0.8 Fail. Perfect
// is tested first because the windows may overlap like this.
BakeVerdict BakerLevelStage::Judge(const ReleaseInTimeEventDesc& preset, float v) {
    const float total = preset.generalDuration;
    if (!(total > 0)) return BakeVerdict::Fail;
    if (preset.perfectTimeDelay / total <= v && v <= (preset.perfectTimeDelay + preset.perfectTimeDuration) / total)
        return BakeVerdict::Perfect;
    if (preset.correctTimeDelay / total <= v && v <= (preset.correctTimeDelay + preset.correctTimeDuration) / total)
        return BakeVerdict::Correct;
    return BakeVerdict::Fail;
}

// With split 0.6, p = 0.3 gives browning 0.5 and no burning, while p = 0.8 gives full browning and
// burning 0.2 / 0.4 = 0.5. The test for split >= 1 also keeps the division away from zero.
std::pair<float, float> BakerLevelStage::Browning(float p, float split) {
    if (p < split) return {p / split, 0.0f};
    // From the end of the perfect window on the pie is fully browned and starts to burn; a window that ends with the
    // dial leaves no time to burn.
    return {1.0f, split >= 1 ? 0.0f : std::clamp((p - split) / (1 - split), 0.0f, 1.0f)};
}

void BakerLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (baker) {
        KeepHome(bakerTransform, baker->GetNode(), "BakerHome");
    }
    if (ingameProgressBar) ingameProgressBar->Hide(true, true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Baker));
}

void BakerLevelStage::OnDestroy() {
    _progress.Dispose();
    _completion.Dispose();
    _finishDelay.Dispose();
    LevelStage::OnDestroy();
}

void BakerLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<BakerRecipeStage>(recipeStage);
    // _recipeStage must not stay null after this: OnCompleted reads the finish delay from it
    // directly.
    if (!_recipeStage) {
        Log::Error("The oven got a recipe stage of another class; it bakes with the default timing");
        _recipeStage = std::make_shared<BakerRecipeStage>();
    }
    const ReleaseInTimeEvents* presets = _recipeStage->GetReleaseInTimeEvents();
    std::shared_ptr<const ReleaseInTimeEventDesc> preset =
        presets ? RandomPreset(presets->ReleaseInTimeEventsPresets()) : nullptr;
    if (!preset) {
        Log::Error("The oven has no timing presets; it bakes with a plain one");
        auto fallback = std::make_shared<ReleaseInTimeEventDesc>();
        fallback->generalDuration = 4;
        fallback->minThreshold = 0.1f;
        fallback->correctTimeDelay = 1.6f;
        fallback->correctTimeDuration = 1.4f;
        fallback->perfectTimeDelay = 2.0f;
        fallback->perfectTimeDuration = 0.4f;
        fallback->timerCurve = Curve::Linear();
        preset = fallback;
    }
    if (BakerControllerStrategy* strategy = Strategy()) {
        strategy->SetProgressBar(ingameProgressBar);
        strategy->SetReleaseInTimeEvent(preset);
    }
}

void BakerLevelStage::Customize(const Customization& items) {
    // The equipped knife's hand replaces the template's own.
    if (const KnifeShopItem* knife = FindKnife(items); knife && handPlace)
        handPlace->ReplaceHand(knife->HandTemplate());
}

void BakerLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Without a previous stage, or with a container of another class, there is no pan; the bake
    // still runs, and FinishStateInternal then opens the door and finishes without a handover.
    _pan = prevStage ? dynamic_cast<julienne::TablewareContainer*>(prevStage->TablewareContainer()) : nullptr;
    if (!baker || !Controller() || !Strategy()) {
        Log::Error("The oven stage has no oven");
        onFinish();
        return;
    }
    const Ref<BakerLevelStage> self = this;
    const Ref<ILevelStage> previous = prevStage;
    TranslateCamera(prevStage == nullptr, [self, previous, onFinish] {
        // The camera move takes its time, so the stage and its oven are looked up again here; if
        // they are gone, the caller still gets its answer.
        if (!self || !self->Controller() || !self->Strategy()) return onFinish();
        BakerController* controller = self->Controller();
        BakerControllerStrategy* strategy = self->Strategy();
        if (PlayerController* player = self->CachedPlayerController()) {
            player->AddListeners(std::vector<IInteractable*>{controller});
        }
        controller->StartInteract();
        const ReleaseInTimeEvent& event = *strategy->ReleaseInTimeEvent();
        const ReleaseInTimeEventDesc& preset = event.GetReleaseInTimeEventDesc();
        if (DoughContainer* pan = PanOf(previous.Get())) {
            if (Grill* grill = controller->Grill(); grill && pan->PieGrillable())
                grill->AddGrillable(pan->PieGrillable());
            pan->BakePie(preset.generalDuration);
        }
        // The end of the perfect window is put through the timer curve because the progress it is
        // compared with is curved too. A window of 2.0 + 0.4 seconds in a bake of 4 gives 0.6 on a
        // linear curve; without a duration the split is 1 and nothing burns.
        const float split = preset.generalDuration > 0
                                ? preset.timerCurve.Evaluate((preset.perfectTimeDelay + preset.perfectTimeDuration) /
                                                             preset.generalDuration)
                                : 1.0f;
        self->baker->StartWork();
        self->_isBaking = true;
        // The two subscriptions below can hold the plain pointer since OnDestroy disposes both.
        BakerLevelStage* stage = self.Get();
        self->_progress = event.RelativeCurvedProgress.Subscribe(stage, [stage, split](const float& p) {
            stage->SetStageProgress(p);
            Grill* grill = stage->Controller() ? stage->Controller()->Grill() : nullptr;
            if (!grill) return;
            const auto [browning, burning] = Browning(p, split);
            grill->SetGrillProgress(browning);
            if (p >= split) grill->SetOverfriedProgress(burning);
        });
        self->_completion = strategy->OnQuickTimeEventsCompleted().Add(stage, [stage] { stage->OnCompleted(); });
        // Entering the stage ends here, while the bake itself goes on through the subscriptions.
        onFinish();
    });
}

void BakerLevelStage::ApplyVerdict(float v) {
    // The flag is set before anything is scored, so the first call counts even if it finds no
    // level, and a later one changes nothing.
    if (_isJudged) return;
    _isJudged = true;
    Level* level = CachedLevel();
    const BakerControllerStrategy* strategy = Strategy();
    if (!level || !strategy || !_recipeStage) return;
    // Perfect adds coins and leaves the level result alone; the other two lower the result. With a
    // penalty of 0.05, a correct tap takes a result of 1 down to 0.95.
    switch (Judge(strategy->ReleaseInTimeEvent()->GetReleaseInTimeEventDesc(), v)) {
        case BakeVerdict::Perfect:
            level->SetCoinsReward(level->CoinsReward() + _recipeStage->PerfectQteReward());
            break;
        case BakeVerdict::Correct:
            level->SetLevelResult(level->LevelResult() - _recipeStage->NonPerfectQtePenalty());
            break;
        case BakeVerdict::Fail:
            level->SetLevelResult(level->LevelResult() - _recipeStage->MisconductPenalty());
            if (Rating()) Rating()->NegativeRatingTypes.push_back(LevelStageNegativeRatingType::OvenQte);
            break;
    }
}

// Clearing _isBaking tells FinishStateInternal that the bake has ended by itself, so it skips the
// early stop. Disposing the progress first leaves the pie's browning where the dial stood.
void BakerLevelStage::OnCompleted() {
    _progress.Dispose();
    _completion.Dispose();
    _isBaking = false;
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (baker) baker->StopWork();
    const BakerControllerStrategy* strategy = Strategy();
    ApplyVerdict(strategy ? strategy->ReleaseInTimeEvent()->RelativeCurvedProgress.Value() : 1.0f);
    Level* level = CachedLevel();
    // If the level has already moved to another stage, the verdict stands but no next stage is
    // requested from here.
    if (!level || level->CurrentLevelStage().Value() != this) return;
    if (BakerController* controller = Controller()) controller->StopInteract();
    // A negative delay counts as zero. The current stage is checked once more when the timer
    // fires, so that a level that moved on meanwhile does not skip a stage.
    _finishDelay = Timer::After(this, std::max(_recipeStage->FinishDelay(), 0.0f), [this] {
        Level* current = CachedLevel();
        if (current && current->CurrentLevelStage().Value() == this) current->StartNextStage();
    });
}

void BakerLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    _finishDelay.Dispose();
    if (_isBaking) {
        // Left before the tap: the dial, its hand and the hum stop here, and the bake is judged as untouched.
        _isBaking = false;
        _progress.Dispose();
        _completion.Dispose();
        // Cancel drops the listeners without raising the completion, so OnCompleted does not run,
        // and it hides the dial as well.
        if (BakerControllerStrategy* strategy = Strategy()) strategy->Cancel();
        if (BakerController* controller = Controller(); controller && controller->Grill()) {
            controller->Grill()->StopGrill();
        }
        if (baker) baker->StopWork();
        const BakerControllerStrategy* strategy = Strategy();
        // The curve's value at 1 is where the hand would stand after a full turn, so leaving early
        // scores the same as letting the dial run out.
        ApplyVerdict(strategy ? strategy->ReleaseInTimeEvent()->GetReleaseInTimeEventDesc().timerCurve.Evaluate(1)
                              : 1.0f);
    }
    if (DoughContainer* pan = PanOf(PrevStage())) {
        pan->PreparePie();
        pan->RemoveDough(*this);
    }
    if (!baker) {
        onFinish();
        return;
    }
    const Ref<BakerLevelStage> self = this;
    const Ref<ILevelStage> next = nextStage ? nextStage : NextStage();
    // Door, pan and handover run one after the other, each started by the callback of the one
    // before. Each step checks again that the stage and the pan still exist, and otherwise
    // finishes at once.
    baker->Open([self, next, onFinish] {
        if (!self || !self->baker || !self->_pan) return onFinish();
        self->baker->TakeTablewareContainerOut(*self->_pan, [self, next, onFinish] {
            if (!self || !self->_pan) return onFinish();
            // The pan becomes this stage's own container before the handover, since a following
            // stage may look for it there, as this one does with its previous stage.
            self->SetTablewareContainer(self->_pan.Get());
            self->HandOver(next.Get(), onFinish);
        });
    });
}

void BakerLevelStage::HandOver(ILevelStage* next, Callback onFinish) {
    // The pan goes to the receiving point but stays level: the pie is lifted out of it, not poured. It is taken away
    // afterwards.
    const Ref<julienne::TablewareContainer> pan = _pan;
    HandOverToNext(next,
                   {.carrier = pan,
                    .curved = useBezier && baker,
                    .curveFrom = baker ? baker->UnloadTransform() : nullptr,
                    .curveVia = additionalTranslateTransform,
                    .settings = translateSettings,
                    .staysLevel = true,
                    .cameraToLoad = false,
                    .poured =
                        [pan](const Callback& finish) {
                            // The handover is reported as finished first, so the next stage does
                            // not wait for the empty pan to move away. The callback holds the pan
                            // and not the stage, so it does not depend on the stage still being
                            // there.
                            finish();
                            if (pan) {
                                pan->TranslateTo(pan->Position() + pan->RemoveOffset(), TransformType::Unload,
                                                 pan->RemoveTranslateSettings(), {});
                            }
                        }},
                   std::move(onFinish));
}

}  // namespace julienne
