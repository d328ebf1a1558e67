#pragma once

#include "engine/scene/Component.h"

namespace julienne {

class RectTransform;

/// The loading bar: 40% for the kit's start-up, 60% for the main scene's load. It never moves back.
class BraskKitLoadProgress final : public Component {
public:
    /// Optional: rides on the bar's end.
    Ref<Node> penTransform;
    /// The fill, whose width is set.
    Ref<RectTransform> maskTransform;
    /// The full width, in design pixels.
    float initialWidthBlablabla = 200;
    /// The highest progress shown so far, 0..1.
    float currentLoadProgress = 0;
    /// The widest width shown so far.
    float currentSizeProgress = 0;

    void OnUpdate() override;
    /// The same step, with the two shares given.
    void Show(float kitProgress, float loadProgress);
};

}  // namespace julienne
