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
        if (!glassTransform) glassTransform = &GetNode().AddChild("GlassHome");
        glassTransform->SetPose(held->GetNode().Position(), held->GetNode().Rotation());
    }
}

void GlassLevelStage::OnDestroy() {
    _timer.Dispose();
    LevelStage::OnDestroy();
}

void GlassLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<GlassRecipeStage>(recipeStage);
    if (!_recipeStage) {
        Log::Error("The glass stage got a recipe stage of another class");
        _recipeStage = std::make_shared<GlassRecipeStage>();
    }
}

void GlassLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (julienne::Glass* held = glass) {
        held->SetObjectsDrag();
        held->SetState(TablewareContainerState::Default);
    }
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
    _timer.Dispose();
    julienne::Glass* held = glass;
    if (held) held->SetObjectsDrag();
    ILevelStage* next = nextStage ? nextStage : NextStage();
    if (!next || !held || next->StageType() == LevelStageType::DrinkDecoration) {
        onFinish();
        return;
    }
    ITablewareContainer* container = next->TablewareContainer();
    Node* spot = container ? container->UnloadContainerTransform() : nullptr;
    if (!spot || container == held) {
        // Nothing to hand the drink to: the level must go on all the same.
        onFinish();
        return;
    }
    next->TranslateCameraToLoad(false, {});
    Ref<julienne::Glass> moving(held);
    auto handOver = [this, container, moving, onFinish] {
        if (!moving) return onFinish();
        container->PutObjectsFromTablewareContainer(*moving, [this, moving, onFinish] {
            onFinish();
            if (moving && glassTransform) {
                moving->TranslateTo(*glassTransform, TransformType::Default, translateSettings, {});
            }
        });
    };
    if (useBezier) {
        std::vector<Node*> path{glassTransform.Get(), additionalTranslateTransform.Get(), spot};
        std::erase(path, nullptr);
        held->TranslateTo(path, TransformType::Unload, translateSettings, handOver);
        return;
    }
    held->TranslateTo(*spot, TransformType::Unload, translateSettings, handOver);
}

}  // namespace julienne
