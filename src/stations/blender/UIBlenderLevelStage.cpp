/*
 * Shows the blender's title and tap hint and turns the end of a blend into a message.
 * SetLevelStage links the display to the stage and its controller's completion event; showing arms
 * a listener for the first press, which sends the hint away, and hiding disarms it.
 */
#include "stations/blender/UIBlenderLevelStage.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "stations/blender/Blender.h"
#include "stations/blender/BlenderController.h"
#include "stations/blender/BlenderLevelStage.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/liquid/LiquidController.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"

namespace julienne {

void UIBlenderLevelStage::OnCreate() {
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
}

void UIBlenderLevelStage::OnDestroy() {
    _progress.Dispose();
    _completion.Dispose();
    _firstPress.Dispose();
}

void UIBlenderLevelStage::SetLevelStage(IGameScreenStage& stage) {
    if (hideTitle) hideTitle->SetBeginState();
    // The screen's link lives on the stage's node.
    auto* link = dynamic_cast<Component*>(&stage);
    BlenderLevelStage* blender = link ? link->GetNode().Get<BlenderLevelStage>() : nullptr;
    // Dropped even when the new stage is no blender, so an earlier controller cannot bring up a
    // verdict here.
    _completion.Dispose();
    if (blender) {
        _stage = blender;
        // Taken once, so the stage has to be initialized before this call; with a null recipe
        // stage a perfect blend is announced with 0 coins.
        _recipeStage = blender->CachedRecipeStage();
        if (BlenderController* controller = blender->Controller()) {
            _completion = controller->OnBlendComplete().Add(this, [this] { ShowVerdict(); });
        }
    }
    _progress.Replace(stage.SubscribeProgress(this, [](float) {}));
}

// Makes the same tests in the same order as BlenderLevelStage::Score, on the same completion
// event, so message and reward agree. Change the two together.
void UIBlenderLevelStage::ShowVerdict() {
    BlenderLevelStage* stage = _stage.Get();
    GameScreen* screen = CachedGameScreen();
    if (!stage || !screen || !stage->Blender() || !stage->Blender()->LiquidController()) return;
    const Blender& blender = *stage->Blender();
    const float fill = blender.LiquidController()->FillAmount();
    if (blender.PerfectSpaceFactor().ContainsValue(fill)) {
        screen->ShowPerfectQteMessage(_recipeStage ? _recipeStage->PerfectQteReward() : 0);
    } else if (blender.CorrectSpaceFactor().ContainsValue(fill)) {
        screen->ShowCorrectQteMessage();
    } else {
        screen->ShowFailMessage();
    }
}

void UIBlenderLevelStage::ShowInternal(bool /*immediately*/) {
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
    if (tapToPlayShowAnimation) tapToPlayShowAnimation->PlayForwardFromStart();
    OnNextPress(_firstPress, [this] {
        if (tapToPlayHideAnimation) tapToPlayHideAnimation->PlayForwardFromStart();
    });
    if (showTitle) showTitle->PlayForwardFromStart();
}

void UIBlenderLevelStage::HideInternal(bool immediately) {
    _progress.Dispose();
    // Otherwise a press after the display has gone would still play the hint's leaving animation.
    _firstPress.Dispose();
    if (!hideTitle) return;
    if (immediately) {
        hideTitle->SetEndState();
    } else {
        hideTitle->PlayForwardFromStart();
    }
}

}  // namespace julienne
