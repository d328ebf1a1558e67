/*
 * Shows the filled glass for a set time and then moves the level on. StartStateInternal moves the
 * camera and then starts a timer, whose end asks the level for the next stage. FinishStateInternal
 * stops that timer and either leaves the glass where it is or hands its contents over. RecipeStage
 * gives null until Initialize has run.
 */
#include "stations/glass/GlassLevelStage.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "stations/glass/Glass.h"
#include "stations/glass/GlassRecipeStage.h"

namespace julienne {

const IRecipeStage* GlassLevelStage::RecipeStage() const { return _recipeStage.get(); }

void GlassLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (julienne::Glass* held = glass) {
        KeepHome(glassTransform, held->GetNode(), "GlassHome");
    }
}

void GlassLevelStage::OnDestroy() {
    _timer.Dispose();
    LevelStage::OnDestroy();
}

void GlassLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    // `recipeStage` is passed as a copy, not moved like `recipe`, because the cast below still
    // needs it.
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<GlassRecipeStage>(recipeStage);
    if (!_recipeStage) {
        Log::Error("The glass stage got a recipe stage of another class");
        // A default stands in, so RecipeStage is not null afterwards. A null `recipeStage` ends
        // here too, as its cast gives null.
        _recipeStage = std::make_shared<GlassRecipeStage>();
    }
}

void GlassLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (julienne::Glass* held = glass) {
        held->SetObjectsDrag();
        held->SetState(TablewareContainerState::Default);
    }
    // The timer starts in the camera's callback, so the 3 seconds set by default don't include the
    // camera move. A negative duration counts as 0.
    TranslateCamera(prevStage == nullptr, [this, onFinish] {
        // Tied to the stage, and only while it is still the level's current one.
        _timer = Timer::After(this, std::max(levelStageDuration, 0.0f), [this] {
            Level* level = CachedLevel();
            if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
        });
        onFinish();
    });
}

void GlassLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Without this, a stage left early would keep a timer that is still due.
    _timer.Dispose();
    julienne::Glass* held = glass;
    if (held) held->SetObjectsDrag();
    ILevelStage* next = nextStage ? nextStage : NextStage();
    // The drink stays where it is when the next stage works on this very glass.
    if (!next || !held || next->StageType() == LevelStageType::DrinkDecoration || next->TablewareContainer() == held) {
        // There is nothing to carry, but the caller still waits for its callback. This also covers
        // a missing next stage and a missing glass.
        onFinish();
        return;
    }
    // The glass goes back to its place after the pour.
    const Ref<GlassLevelStage> self = this;
    // The pour may end after the stage or the glass is gone, so the callback holds Refs and tests
    // them first.
    const Ref<julienne::Glass> moving(held);
    HandOverToNext(next,
                   {.carrier = moving,
                    .curved = useBezier,
                    .curveFrom = glassTransform,
                    .curveVia = additionalTranslateTransform,
                    .settings = translateSettings,
                    .needsUnloadPose = true,
                    .poured =
                        [self, moving](const Callback& finish) {
                            // Called before the trip home, so the hand-over doesn't wait for the
                            // glass to get back.
                            finish();
                            if (self && moving && self->glassTransform) {
                                moving->TranslateTo(*self->glassTransform, TransformType::Default,
                                                    self->translateSettings, {});
                            }
                        }},
                   std::move(onFinish));
}

}  // namespace julienne
