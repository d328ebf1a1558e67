/*
 * Gathers the parts of a face under their roots and runs its eye and mouth motions, each alone or
 * both together. A missing part or animation is passed over.
 */
#include "restaurant/customers/CustomerEmotion.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

namespace {

void Attach(Node* part, Node* root) {
    if (part) part->SetParent(root, true);
}

void Stop(MTweenAnimation* animation) {
    if (!animation) return;
    // Stopping comes first, then the rewind, so that a face hidden in the middle of a blink does
    // not come back with half-closed eyes.
    animation->Stop();
    animation->SetBeginState();
}

}  // namespace

void CustomerEmotion::Init(CustomerEmotionType emotionType, Node* eyebrows, Node* eyes, Node* mouth) {
    type = emotionType;
    // A root that is not set falls back to the face's own node, so the part is still hidden and
    // shown with the face.
    Attach(eyebrows, eyebrowsRoot ? eyebrowsRoot.Get() : &GetNode());
    Attach(eyes, eyesRoot ? eyesRoot.Get() : &GetNode());
    Attach(mouth, mouthRoot ? mouthRoot.Get() : &GetNode());
}

void CustomerEmotion::PlayEyesAnimation() {
    if (eyesAnimation) eyesAnimation->PlayForwardFromStart();
}

void CustomerEmotion::StopEyesAnimation() { Stop(eyesAnimation); }

void CustomerEmotion::PlayMouthAnimation() {
    if (mouthAnimation) mouthAnimation->PlayForwardFromStart();
}

void CustomerEmotion::StopMouthAnimation() { Stop(mouthAnimation); }

void CustomerEmotion::PlayEmotion() {
    PlayEyesAnimation();
    PlayMouthAnimation();
}

void CustomerEmotion::StopEmotion() {
    StopEyesAnimation();
    StopMouthAnimation();
}

}  // namespace julienne
