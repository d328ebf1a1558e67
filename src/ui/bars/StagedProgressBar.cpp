/*
 * Sets reward markers along a progress bar and switches them as the fill passes their positions.
 * Initialize gives back the markers of the previous setup, then takes, fills in and places a new
 * one for each stage with a reward. UpdateFill updates the base bar first and then tells each
 * marker whether it is reached.
 */
#include "ui/bars/StagedProgressBar.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/util/CommonUtility.h"
#include "foundation/util/TransfromExtension.h"

namespace julienne {

void ProgressBarStage::Initialize(const Data& data) {
    _positionFactor = data.positionFactor;
    if (rewardLabel) rewardLabel->SetText(std::to_string(data.reward));
    if (achievementAnimation) achievementAnimation->SetBeginState();
    // Set directly, because SetIsAchieved would play the animation backward on a reused marker
    // that was lit.
    _isAchieved = false;
    const bool atEnd = _positionFactor >= 1;
    for (const Ref<Node>& object : disabledObjectsAtMaxStage) {
        // Set both ways, since a reused marker may have hidden these objects at the bar's end
        // before.
        if (object) CommonUtility::SetObjectActive(*object, !atEnd);
    }
}

void ProgressBarStage::SetIsAchieved(bool achieved) {
    // Runs on every fill update, so only a real change may start the animation.
    if (achieved == _isAchieved) return;
    _isAchieved = achieved;
    if (!achievementAnimation) return;
    achieved ? achievementAnimation->PlayForward() : achievementAnimation->PlayBackward();
}

void StagedProgressBar::Initialize(const std::vector<ProgressBarStage::Data>& stages) {
    for (const Ref<ProgressBarStage>& marker : _stages) {
        if (marker) PoolExtension::ReturnToPoolOrDestroy(marker->GetNode());
    }
    _stages.clear();
    float width = 0;
    if (progressBar) {
        if (const auto* rect = progressBar->GetNode().Get<RectTransform>()) width = rect->Size().x;
    }
    // Without a bar or its rectangle the width stays 0 and the markers all land at the centre.
    width *= progressBarWidthFactor;
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool =
        pools && stageTemplate ? pools->GetTemplatePool(stageTemplate.Name(), {stageTemplate}) : nullptr;
    for (const ProgressBarStage::Data& data : stages) {
        if (data.reward <= 0) continue;
        Node* parent = stageParent ? stageParent.Get() : &GetNode();
        Node* node = pool ? pool->Pop(parent) : Instantiate(stageTemplate, parent);
        ProgressBarStage* marker = node ? node->Get<ProgressBarStage>() : nullptr;
        if (!marker) continue;
        // Must come before the placing below, which changes only x and keeps the y and z it finds.
        TransfromExtension::ResetTransform(*node);
        marker->Initialize(data);
        UpdateProgressStagePosition(*node, width, data.positionFactor);
        _stages.emplace_back(marker);
    }
}

void StagedProgressBar::UpdateProgressStagePosition(Node& marker, float barWidth, float factor) {
    const Vector3 local = marker.LocalPosition();
    // Positions count from the bar's centre: on a width of 200, factor 0.75 lands at 50 and factor
    // 0 at -100.
    marker.SetLocalPosition({(factor - 0.5f) * barWidth, local.y, local.z});
}

void StagedProgressBar::UpdateFill(float factor, bool immediately) {
    UIProgressBar::UpdateFill(factor, immediately);
    for (const Ref<ProgressBarStage>& marker : _stages) {
        // Reaching the position exactly counts, and a falling factor turns the marker off again.
        if (marker) marker->SetIsAchieved(factor >= marker->PositionFactor());
    }
}

}  // namespace julienne
