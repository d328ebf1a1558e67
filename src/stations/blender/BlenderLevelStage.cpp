/*
 * Runs the blending stage from recipe to hand-over. Initialize chooses a timing preset and gives
 * it to the controller on the jug's node; the start moves the camera and only then lets the player
 * in. The controller's completion event leads to Score, which shuts input off, judges the fill
 * against the jug's bands and asks for the next stage after a delay. Finishing cancels whatever is
 * still pending and passes the jug on.
 */
#include "stations/blender/BlenderLevelStage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/bars/IngameProgressBars.h"
#include "level/qte/RandomPreset.h"
#include "level/rating/LevelStageRating.h"
#include "stations/blender/Blender.h"
#include "stations/blender/BlenderController.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

const IRecipeStage* BlenderLevelStage::RecipeStage() const { return _recipeStage.get(); }

// The controller sits on the jug's node, not on the stage's, so without a jug there is none.
BlenderController* BlenderLevelStage::Controller() const {
    return blender ? blender->GetNode().Get<BlenderController>() : nullptr;
}

void BlenderLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (blender) {
        KeepHome(blenderTransform, blender->GetNode(), "BlenderHome");
    }
    // The player follows the bands on the jug; the bar stays hidden.
    if (ingameProgressBar) ingameProgressBar->Hide(true, true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::BlenderStage));
}

void BlenderLevelStage::OnDestroy() {
    _progress.Dispose();
    LevelStage::OnDestroy();
}

void BlenderLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                   std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    // recipeStage is passed as a copy, not moved, because the cast below still needs it.
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    // The cast gives null for a null pointer as well as for another class; the default-made stage
    // then lets Score read rewards and penalties without a test.
    _recipeStage = std::dynamic_pointer_cast<BlenderRecipeStage>(recipeStage);
    if (!_recipeStage) {
        Log::Error("The blender got a recipe stage of another class; it blends with the default timing");
        _recipeStage = std::make_shared<BlenderRecipeStage>();
    }
    const ReleaseInTimeEvents* presets = _recipeStage->GetReleaseInTimeEvents();
    std::shared_ptr<const ReleaseInTimeEventDesc> preset =
        presets ? RandomPreset(presets->ReleaseInTimeEventsPresets()) : nullptr;
    if (!preset) {
        // Without a preset the bar would complete at once with empty bands; a plain one keeps the stage playable.
        auto fallback = std::make_shared<ReleaseInTimeEventDesc>();
        // The curve is straight, so a jug with a maximum fill of 1 enters the correct band after
        // 0.9 s and leaves it after 2.1 s; the perfect band lasts from 1.35 s to 1.65 s.
        fallback->generalDuration = 3;
        fallback->minThreshold = 0.1f;
        fallback->perfectSpaceFactor = {0.45f, 0.55f};
        fallback->correctSpaceFactor = {0.3f, 0.7f};
        fallback->timerCurve = Curve::Linear();
        preset = fallback;
    }
    if (BlenderController* controller = Controller()) {
        // The bar goes first, because SetReleaseInTimeEvent hands the timing event to the bar the
        // controller holds at that moment.
        controller->SetProgressBar(ingameProgressBar);
        controller->SetReleaseInTimeEvent(0, preset);
    }
}

void BlenderLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (!blender || !Controller() || !blender->LiquidController()) {
        Log::Error("The blender stage has no jug");
        // The callback runs even when the stage cannot start, so the caller is not left waiting.
        onFinish();
        return;
    }
    blender->SetObjectsDrag();
    blender->SetState(TablewareContainerState::Default);
    TranslateCamera(prevStage == nullptr, [this, onFinish] {
        onFinish();
        BlenderController* controller = Controller();
        // This runs after the camera move, so the jug and its controller are looked up again
        // instead of relying on the test above.
        if (!blender || !controller) return;
        blender->LiquidController()->Activate();
        if (PlayerController* player = CachedPlayerController()) {
            player->AddListeners(std::vector<IInteractable*>{controller});
        }
        _progress.Replace(controller->ReleaseInTimeEvent()->RelativeCurvedProgress.Subscribe(
            this, [this](const float& progress) { SetStageProgress(progress); }));
        controller->StartInteract();
        // Added at every start, since the controller drops its completion listeners after each
        // raise.
        _completion.Replace(controller->OnBlendComplete().Add(this, [this] { Score(); }));
    });
}

// Judges the fill by the bands, not by the time held. With the fallback bands and the default
// recipe values, a fill of 0.5 earns 10 coins, 0.35 takes 0.05 off the level result, and 0.8 takes
// the misconduct penalty and adds a negative rating.
void BlenderLevelStage::Score() {
    _progress.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    Level* level = CachedLevel();
    if (!level || !blender || !blender->LiquidController()) return;
    const float fill = blender->LiquidController()->FillAmount();
    // The perfect band is tested first because it can lie inside the correct one: in the fallback
    // preset 0.5 belongs to both, and the other order would charge a penalty for it.
    if (blender->PerfectSpaceFactor().ContainsValue(fill)) {
        level->SetCoinsReward(level->CoinsReward() + _recipeStage->PerfectQteReward());
    } else if (blender->CorrectSpaceFactor().ContainsValue(fill)) {
        level->SetLevelResult(level->LevelResult() - _recipeStage->NonPerfectQtePenalty());
    } else {
        level->SetLevelResult(level->LevelResult() - _recipeStage->MisconductPenalty());
        if (Rating()) Rating()->NegativeRatingTypes.push_back(LevelStageNegativeRatingType::BlenderQte);
    }
    // If the level has already moved on, the score still counts but no further stage is requested.
    if (level->CurrentLevelStage().Value() != this) return;
    // Tied to the stage, and only while it is still the level's current one.
    _finishDelay = Timer::After(this, std::max(_recipeStage->FinishDelay(), 0.0f), [this] {
        Level* level = CachedLevel();
        // Tested again because the stage can change during the delay; without this the request
        // would skip the stage that follows.
        if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
    });
}

void BlenderLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // A stage ended early may still have its delayed request pending, so it is cancelled here.
    _finishDelay.Dispose();
    _progress.Dispose();
    if (!blender) {
        onFinish();
        return;
    }
    if (julienne::LiquidController* liquid = blender->LiquidController()) liquid->Deactivate();
    // A blend left running by the next button stops here, with its sound and vibration.
    if (blender->IsBlending()) blender->StopBlend();
    blender->SetObjectsDrag();
    StageHandOver handOver{.carrier = blender,
                           .curved = useBezier,
                           .curveFrom = blenderTransform,
                           .curveVia = additionalTranslateTransform,
                           .settings = translateSettings};
    if (useBezier) {
        // After a curved flight the jug goes back to its place.
        const Ref<BlenderLevelStage> self = this;
        const Ref<julienne::Blender> jug = blender;
        handOver.poured = [self, jug](const Callback& finish) {
            // Reports the end first, so the level does not wait for the jug's flight home.
            finish();
            if (self && jug && self->blenderTransform) {
                jug->TranslateTo(*self->blenderTransform, TransformType::Default, self->translateSettings, {});
            }
        };
    }
    HandOverToNext(nextStage, std::move(handOver), std::move(onFinish));
}

}  // namespace julienne
