/*
 * Plays the feedback of the first entry for a button's type; a match without a feedback still ends
 * the search.
 */
#include "foundation/audio/GameFeedbacks.h"

namespace julienne {

void GameFeedbacks::PlayButtonFeedback(ButtonType type) const {
    if (!buttonFeedbackInfos) return;
    for (const std::optional<ButtonFeedbackInfo>& info : *buttonFeedbackInfos) {
        if (!info || info->type != type) continue;
        if (info->feedback) info->feedback->Play();
        return;
    }
}

}  // namespace julienne
