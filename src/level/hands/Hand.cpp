/*
 * Puts a hand model under a place and shows the pose that place asks for. `ReplaceHand` clears the
 * old hands and goes through `CreateHand`, which ends in `SetPose`.
 */
#include "level/hands/Hand.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/util/CommonUtility.h"
#include "level/hands/HandPlace.h"

namespace julienne {

void Hand::SetPose(PoseType poseType) {
    // Hiding is a separate pass, so an object shared by two poses is not hidden again after being
    // shown.
    for (const HandPose& pose : _handPoses) {
        if (pose.handObject) CommonUtility::SetObjectActive(*pose.handObject, false);
    }
    for (const HandPose& pose : _handPoses) {
        if (pose.poseType != poseType) continue;
        if (pose.handObject) CommonUtility::SetObjectActive(*pose.handObject, true);
        return;
    }
}

Hand* HandPlace::ReplaceHand(const Template& handTemplate) {
    // Old hands go first, or the search would find the new one too. If creation then fails, the
    // place is left empty.
    for (Hand* old : GetNode().GetAllInChildren<Hand>(true)) old->GetNode().Destroy();
    return CreateHand(handTemplate);
}

Hand* HandPlace::CreateHand(const Template& handTemplate) {
    Node* root = Instantiate(handTemplate, &GetNode());
    if (!root) return nullptr;
    root->SetLocalPosition({}).SetLocalRotation(Quaternion::Identity()).SetLocalScale(1);
    Hand* hand = root->Get<Hand>();
    if (!hand) {
        Log::Error("HandPlace: the hand template \"{}\" has no Hand", handTemplate.Name());
        root->Destroy();
        return nullptr;
    }
    hand->SetPose(handPose);
    return hand;
}

}  // namespace julienne
