#pragma once

#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerTypes.h"

namespace julienne {

class MTweenAnimation;

/// One face: eyebrows, eyes and mouth, with an eye motion (blinks, glances) and a mouth motion (talking, grinning).
class CustomerEmotion final : public Component {
public:
    Ref<Node> eyebrowsRoot;
    Ref<Node> eyesRoot;
    Ref<Node> mouthRoot;
    Ref<MTweenAnimation> eyesAnimation;
    Ref<MTweenAnimation> mouthAnimation;
    CustomerEmotionType type = CustomerEmotionType::None;

    CustomerEmotionType Type() const { return type; }
    /// The parts were modelled in place on the head, so they keep their world pose.
    void Init(CustomerEmotionType emotionType, Node* eyebrows, Node* eyes, Node* mouth);
    void PlayEyesAnimation();
    /// Stopped and back at its begin state.
    void StopEyesAnimation();
    void PlayMouthAnimation();
    void StopMouthAnimation();
    void PlayEmotion();
    void StopEmotion();
};

}  // namespace julienne
