/*
 * Lets a level run its stations one after another without knowing their classes. A station is
 * initialised with its recipe, started, later finished towards the next one, and asked to move the
 * camera in between. Steps that may last many frames take a callback instead of returning a
 * result. Neighbours and containers are passed as raw pointers, which do not keep them alive.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Observable.h"
#include "level/stage/LevelStageType.h"

namespace julienne {

class ITablewareContainer;
class IRecipe;
class IRecipeStage;
class Level;
class LevelStageRating;
class PlayerController;
class ShopItemBase;

// In the order a stage passes through them; Starting and Finishing last until the stage's own
// enter or exit work reports back.
NAMED_ENUM(LevelBehaviourState, None = 0, Starting = 1, Started = 2, Finishing = 3, Finished = 4);

/// A station of a level as the level and the game screen see it.
class ILevelStage {
public:
    using Customization = std::vector<std::shared_ptr<ShopItemBase>>;

    virtual ~ILevelStage() = default;

    virtual ITablewareContainer* TablewareContainer() const = 0;
    virtual ILevelStage* PrevStage() const = 0;
    virtual ILevelStage* NextStage() const = 0;
    virtual const std::shared_ptr<IRecipe>& Recipe() const = 0;
    virtual const IRecipeStage* RecipeStage() const = 0;
    virtual LevelStageType StageType() const = 0;
    virtual const Observable<LevelBehaviourState>& CurrentState() const = 0;
    virtual const Observable<float>& StageProgress() const = 0;
    // A reference to the stage's own pointer: copy it to keep the rating after the stage is gone.
    virtual const std::shared_ptr<LevelStageRating>& Rating() const = 0;

    virtual void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                            ILevelStage* prev, ILevelStage* next) = 0;
    virtual void SetPlayerController(PlayerController* playerController) = 0;
    virtual void StartStage(ILevelStage* prevStage, ILevelStage* nextStage, Callback onFinishCallback) = 0;
    virtual void FinishStage(ILevelStage* nextStage, Callback onFinishCallback) = 0;
    virtual void TranslateCameraToLoad(bool immediately, Callback onFinishCallback) = 0;
    virtual void TranslateCamera(bool immediately, Callback onFinishCallback) = 0;
    virtual void SetInitialCameraTransform() = 0;
    virtual void Customize(const Customization& items) = 0;
};

}  // namespace julienne
