/*
 * Blends two start-up progresses into one bar and redraws it each frame. The highest progress and
 * width are kept, so a drop in either input leaves the bar where it was.
 */
#include "foundation/app/BraskKitLoadProgress.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/math/Scalar.h"
#include "foundation/app/LoadingScreen.h"
#include "kit/BraskKit.h"

namespace julienne {

namespace {

constexpr float kKitShare = 0.4f;
constexpr float kLoadShare = 0.6f;

}  // namespace

void BraskKitLoadProgress::OnUpdate() { Show(BraskKit::initializedProgress(), LoadingScreen::LoadProgress()); }

void BraskKitLoadProgress::Show(float kitProgress, float loadProgress) {
    const float progress = Clamp01(kitProgress * kKitShare + loadProgress * kLoadShare);
    currentLoadProgress = std::max(progress, currentLoadProgress);
    // With the kit ready and the scene half loaded, 0.4 + 0.3 gives 0.7, so 140 of 200.
    const float width = Lerp(0.0f, initialWidthBlablabla, currentLoadProgress);
    currentSizeProgress = std::max(width, currentSizeProgress);
    if (RectTransform* fill = maskTransform.Get()) fill->SetSize({currentSizeProgress, fill->Height()});
    if (Node* pen = penTransform.Get()) pen->SetLocalPosition({currentSizeProgress, 0, 0});
}

}  // namespace julienne
