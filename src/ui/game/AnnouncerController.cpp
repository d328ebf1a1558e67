/*
 * Plays a random text through the tween and queues one replay for calls made meanwhile. The
 * tween's end clears the playing flag, which ShowAnnouncer reads to choose between playing now and
 * waiting.
 */
#include "ui/game/AnnouncerController.h"

#include "engine/canvas/Text.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/util/ArrayExtention.h"

namespace julienne {

void AnnouncerController::OnCreate() {
    if (announcerTween) announcerTween->OnSetEndState().Add(this, [this] { _isPlaying = false; });
}

void AnnouncerController::OnDestroy() {
    if (announcerTween) announcerTween->OnSetEndState().RemoveAll();
}

void AnnouncerController::ShowAnnouncer() {
    if (!_isPlaying) {
        Play();
        return;
    }
    // One follow-up at most: a later call replaces the waiting one.
    if (announcerTween && !_playAgain.IsActive()) {
        _playAgain = announcerTween->OnSetEndState().Add(this, [this] { Play(); });
    }
}

void AnnouncerController::Play() {
    _isPlaying = true;
    if (announcerText) {
        announcerText->SetText(progressAnnouncers.empty() ? std::string()
                                                          : ArrayExtention::RandomObject(progressAnnouncers));
    }
    if (announcerTween) announcerTween->PlayForwardFromStart();
    // The follow-up drops its own subscription here; left in place, it would start another play at
    // every end.
    _playAgain.Dispose();
}

}  // namespace julienne
