#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/bars/ProgressBarStage.h"
#include "ui/bars/UIProgressBar.h"

namespace julienne {

/// A fill bar with reward markers along it.
class StagedProgressBar final : public UIProgressBar {
public:
    Template stageTemplate;
    Ref<Node> stageParent;
    float progressBarWidthFactor = 0.8f;

    const std::vector<Ref<ProgressBarStage>>& Stages() const { return _stages; }

    /// Replaces the markers; entries without a reward get none.
    void Initialize(const std::vector<ProgressBarStage::Data>& stages);
    void UpdateFill(float factor, bool immediately) override;
    static void UpdateProgressStagePosition(Node& marker, float barWidth, float factor);

private:
    std::vector<Ref<ProgressBarStage>> _stages;
};

}  // namespace julienne
