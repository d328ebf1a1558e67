/*
 * Shows the label of one customer reaction with a text drawn at random and keeps the other labels
 * hidden.
 */
#include "restaurant/bubbles/RecipeCommentEmoji.h"

#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void RecipeCommentEmoji::OnCreate() {
    if (hideAnimation) hideAnimation->SetBeginState();
    // Applied last, so the show timeline's begin state wins wherever both timelines drive the same
    // property.
    if (showAnimation) showAnimation->SetBeginState();
}

void RecipeCommentEmoji::Initialize(CustomerReactionType customerReactionType) {
    for (const CommentInfo& info : commentInfos) {
        // Every label goes off first, as the bubble may be reused; a reaction without an entry
        // therefore shows no label.
        if (info.commentLabel) info.commentLabel->GetNode().SetActive(false);
    }
    for (const CommentInfo& info : commentInfos) {
        if (info.customerReactionType != customerReactionType) continue;
        if (info.commentLabel) {
            const int count = static_cast<int>(info.commentTexts.size());
            // An empty list gives an empty text instead of drawing an index from nothing.
            info.commentLabel->SetText(count > 0 ? info.commentTexts[static_cast<size_t>(Random::Range(0, count))]
                                                 : std::string());
            info.commentLabel->GetNode().SetActive(true);
        }
        return;
    }
}

}  // namespace julienne
