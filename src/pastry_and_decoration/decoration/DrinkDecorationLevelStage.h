#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "input/IInteractable.h"
#include "level/stage/LevelStage.h"
#include "pastry_and_decoration/decoration/DrinkDecorationType.h"

namespace julienne {

class BaseDecoration;
class DecorationObjectsPlate;
class DrinkDecorationRecipeStage;
class IDecorationPlateObject;
class IFoodDecoration;

/// The drink's decoration: one choice from a plate of umbrellas, which then flies onto the glass; when it lands the
/// level moves on by itself. No scoring, no premium offer.
class DrinkDecorationLevelStage : public LevelStage, public IInteractable {
public:
    struct DecorationInfo {
        DrinkDecorationType decorationType = DrinkDecorationType::None;
        /// A template whose root has a decoration.
        Template decorationTemplate;
    };

    std::vector<DecorationInfo> decorationInfos;
    /// Where the decorations are made.
    Ref<Node> decorationsParent;
    Template plateTemplate;
    /// Where the plate is made.
    Ref<Node> plateParent;
    /// Seconds from the choice to the plate's hiding.
    float plateHideDelay = 0.5f;

    LevelStageType StageType() const override { return LevelStageType::DrinkDecoration; }
    const IRecipeStage* RecipeStage() const override;
    const std::vector<Ref<BaseDecoration>>& Decorations() const { return _decorations; }
    DecorationObjectsPlate* Plate() const { return _plate; }
    BaseDecoration* SelectedDecoration() const { return _selectedDecoration; }
    bool IsPlateHidden() const { return _isPlateHidden; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 /*position*/) override {}
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_decoration_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    IDecorationPlateObject* PickAt(Vector3 screenPosition) const;
    void StartDecoration(BaseDecoration& decoration);
    void MakeDecorations();

    std::shared_ptr<DrinkDecorationRecipeStage> _cachedRecipeStage;
    std::vector<Ref<BaseDecoration>> _decorations;
    /// The node of the plate object under the press; weak, as the plate may go with the level.
    Ref<Node> _selectedPlateObject;
    Ref<BaseDecoration> _selectedDecoration;
    Ref<DecorationObjectsPlate> _plate;
    bool _isPlateHidden = false;
    bool _listening = false;
    Subscription _plateHide;
};

}  // namespace julienne
