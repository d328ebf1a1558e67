#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace julienne {

class MTweenAnimation;
class Text;

/// Flashes one of its texts, picked at random. Calls during a play are not counted: however many come, the text
/// plays once more when the current play ends.
class AnnouncerController final : public Component {
public:
    std::vector<std::string> progressAnnouncers;
    Ref<Text> announcerText;
    /// Shows and hides the text.
    Ref<MTweenAnimation> announcerTween;

    bool IsPlaying() const { return _isPlaying; }
    void ShowAnnouncer();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Play();

    bool _isPlaying = false;
    Subscription _playAgain;
};

}  // namespace julienne
