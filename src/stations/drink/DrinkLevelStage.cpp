/*
 * Runs the drink stage around one glass that travels between its home and the machine's parts.
 * Pressing a part brings the glass to that part's spot, where the work starts on arrival;
 * releasing it stops the work and sends the glass home. A full glass stops every part and asks the
 * level for the next stage, and finishing the stage hands the glass itself over.
 */
#include "stations/drink/DrinkLevelStage.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "pastry_and_decoration/clean/CleanLevelStage.h"
#include "stations/drink/DrinkMachine.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/drink/DrinkMachinePart.h"
#include "stations/drink/DrinkRecipeStage.h"

namespace julienne {

const IRecipeStage* DrinkLevelStage::RecipeStage() const { return _recipeStage.get(); }

void DrinkLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (DrinkMachineGlass* glass = drinkMachineGlass) {
        KeepHome(drinkMachineGlassTransform, glass->GetNode(), "GlassHome");
    }
}

void DrinkLevelStage::OnDestroy() {
    _machineListeners.Clear();
    _fullListener.Dispose();
    LevelStage::OnDestroy();
}

void DrinkLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<DrinkRecipeStage>(recipeStage);
    // The default-made stage gives the machine a recipe to initialize from and keeps RecipeStage
    // from returning null after this call.
    if (!_recipeStage) {
        Log::Error("The drink machine got a recipe stage of another class; its taps stay dry");
        _recipeStage = std::make_shared<DrinkRecipeStage>();
    }
    if (julienne::DrinkMachine* machine = drinkMachine) machine->Initialize(*_recipeStage);
}

void DrinkLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    julienne::DrinkMachine* machine = drinkMachine;
    DrinkMachineGlass* glass = drinkMachineGlass;
    if (!machine || !glass) {
        Log::Error("The drink stage has no machine or no glass");
        onFinish();
        return;
    }
    _fullListener = glass->onGlassIsFull.Add(this, [this] { OnGlassFull(); });
    // Cleared before adding, or a second start of the stage would handle each press and release
    // twice.
    _machineListeners.Clear();
    _machineListeners.Add(machine->onPressPartEvent.Add(this, [this](DrinkMachinePart& part) { OnPartPressed(part); }));
    _machineListeners.Add(
        machine->onWringOutPartEvent.Add(this, [this](DrinkMachinePart& part) { OnPartReleased(part); }));
    TranslateCamera(false, [this, onFinish] {
        // The machine is tested again because the camera move ends later; onFinish runs either
        // way, so the level goes on without input if the machine has gone.
        if (PlayerController* player = CachedPlayerController(); player && drinkMachine) {
            player->AddListeners(std::vector<IInteractable*>{drinkMachine.Get()});
        }
        onFinish();
    });
}

void DrinkLevelStage::OnPartPressed(DrinkMachinePart& part) {
    DrinkMachineGlass* glass = drinkMachineGlass;
    Node* spot = part.GlassTransform();
    if (!glass || !spot) return;
    // The arrival callback outlives this call, so it keeps Refs to the part and the glass and
    // tests them, not the bare reference it was given.
    Ref<DrinkMachinePart> pressed(&part);
    Ref<DrinkMachineGlass> held(glass);
    // Work starts in the arrival callback, so the part does not run while the glass is still on
    // its way.
    glass->MoveTo(*spot, [pressed, held] {
        if (pressed && held) pressed->StartWork(*held);
    });
}

void DrinkLevelStage::OnPartReleased(DrinkMachinePart& part) {
    DrinkMachineGlass* glass = drinkMachineGlass;
    if (!glass) return;
    // Comes before the state test below, so a release stops the part even when the stage is
    // already ending.
    part.StopWork(*glass);
    // Once full the glass is on its way to the next stage; a late release must not call it back.
    if (IsFinished() || CurrentState().Value() != LevelBehaviourState::Started) return;
    if (drinkMachineGlassTransform) glass->MoveTo(*drinkMachineGlassTransform, {});
}

void DrinkLevelStage::StopAllParts() {
    DrinkMachineGlass* glass = drinkMachineGlass;
    julienne::DrinkMachine* machine = drinkMachine;
    if (!glass || !machine) return;
    // Goes through all parts without asking which one is running, so StopWork is also called on
    // idle parts, and again when a full glass is followed by the end of the stage.
    for (const Ref<DrinkMachinePart>& part : machine->DrinkMachineParts()) {
        if (!part) continue;
        if (DrinkMachineButton* button = part->DrinkMachineButton()) button->WringOut();
        part->StopWork(*glass);
    }
}

void DrinkLevelStage::OnGlassFull() {
    StopAllParts();
    Level* level = CachedLevel();
    // Only the current stage may ask to move on; a full glass reported later would otherwise skip
    // a stage.
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void DrinkLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // The next button can end the stage with a finger still on a tap: stop every tap and the ice with it.
    StopAllParts();
    _fullListener.Dispose();
    DrinkMachineGlass* glass = drinkMachineGlass;
    // The caller may pass no next stage, and the linked one is used then. With neither, this is
    // the last stage: it finishes at once and the glass stays where it is.
    ILevelStage* next = nextStage ? nextStage : NextStage();
    if (!next || !glass) {
        onFinish();
        return;
    }
    // A cleaning stage with a place for the glass gets it by a direct flight, and its camera moves
    // at the same time; onFinish waits for the glass, not for the camera. A cleaning stage without
    // such a place takes the common hand-over below.
    if (auto* clean = dynamic_cast<CleanLevelStage*>(next); clean && clean->PrevTablewareContainerTransform()) {
        glass->TranslateTo(*clean->PrevTablewareContainerTransform(), TransformType::Current, translateSettings,
                           onFinish);
        clean->TranslateCamera(false, {});
        return;
    }
    // The next stage takes the glass itself: it flies over and pours nothing.
    HandOverToNext(next,
                   {.carrier = glass,
                    .curved = useBezier,
                    .curveFrom = drinkMachineGlassTransform,
                    .curveVia = additionalTranslateTransform,
                    .settings = translateSettings,
                    .needsUnloadPose = true,
                    .pours = false},
                   std::move(onFinish));
}

}  // namespace julienne
