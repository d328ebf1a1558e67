#include "restaurant/bubbles/RecipeCommentEmoji.h"

#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void RecipeCommentEmoji::OnCreate() {
    if (hideAnimation) hideAnimation->SetBeginState();
    if (showAnimation) showAnimation->SetBeginState();
}

void RecipeCommentEmoji::Initialize(CustomerReactionType customerReactionType) {
    for (const CommentInfo& info : commentInfos) {
        if (info.commentLabel) info.commentLabel->GetNode().SetActive(false);
    }
    for (const CommentInfo& info : commentInfos) {
        if (info.customerReactionType != customerReactionType) continue;
        if (info.commentLabel) {
            const int count = static_cast<int>(info.commentTexts.size());
            info.commentLabel->SetText(count > 0 ? info.commentTexts[static_cast<size_t>(Random::Range(0, count))]
                                                 : std::string());
            info.commentLabel->GetNode().SetActive(true);
        }
        return;
    }
}

void RecipeCommentEmoji::Show(bool immediately, bool fromStart, Callback onShow) {
    if (hideAnimation) hideAnimation->Stop();
    if (!showAnimation) {
        if (onShow) onShow();
        return;
    }
    if (immediately) {
        showAnimation->SetEndState();
        return;
    }
    OnNextEnd(*showAnimation, this, [onShow = std::move(onShow)] {
        if (onShow) onShow();
    });
    if (fromStart) {
        showAnimation->PlayForwardFromStart();
    } else {
        showAnimation->PlayForward();
    }
}

void RecipeCommentEmoji::Hide(bool immediately, bool fromStart) {
    if (showAnimation) showAnimation->Stop();
    if (!hideAnimation) return;
    if (immediately) {
        hideAnimation->SetEndState();
    } else if (fromStart) {
        hideAnimation->PlayForwardFromStart();
    } else {
        hideAnimation->PlayForward();
    }
}

bool RecipeCommentEmoji::IsShown() const {
    return (showAnimation && showAnimation->CurrentState() == MTweenState::EndState) ||
           (hideAnimation && hideAnimation->CurrentState() == MTweenState::BeginState);
}

}  // namespace julienne
