/*
 * Assembles the head from parts and faces, and switches between the faces by turning their nodes
 * on and off. A face can be shown only after `AddEmotion` has put it in the list that
 * `ShowEmotion` searches.
 */
#include "restaurant/customers/CustomerHead.h"

#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "restaurant/customers/CustomerEmotion.h"

namespace julienne {

void CustomerHead::AddPart(Node& part) { part.SetParent(partsRoot ? partsRoot.Get() : &GetNode(), false); }

void CustomerHead::AddEmotion(CustomerEmotion& emotion) {
    emotion.GetNode().SetParent(emotionsRoot ? emotionsRoot.Get() : &GetNode(), false);
    emotions.emplace_back(&emotion);
}

void CustomerHead::PlayAnimation() {
    if (animation) animation->PlayForward();
}

void CustomerHead::ShowEmotion(CustomerEmotionType emotionType) {
    for (const Ref<CustomerEmotion>& emotion : emotions) {
        if (!emotion) continue;
        emotion->StopEyesAnimation();
        emotion->StopMouthAnimation();
        emotion->GetNode().SetActive(false);
    }
    // Cleared before the search, so that a kind without a face leaves the current emotion null
    // instead of pointing at one just hidden.
    _currentEmotion = nullptr;
    for (const Ref<CustomerEmotion>& emotion : emotions) {
        if (emotion && emotion->Type() == emotionType) {
            _currentEmotion = emotion;
            break;
        }
    }
    if (!_currentEmotion) return;
    _currentEmotion->GetNode().SetActive(true);
    if (MTweenAnimation* eyes = _currentEmotion->eyesAnimation) {
        eyes->PlayForwardFromStart();
        // Comes after the start, which would rewind it. With a 2 second animation the eyes begin
        // somewhere from 0 to 2, so customers side by side do not blink in step.
        eyes->SetTime(Random::Range(0.0f, eyes->Duration()));
    }
    _currentEmotion->PlayMouthAnimation();
}

}  // namespace julienne
