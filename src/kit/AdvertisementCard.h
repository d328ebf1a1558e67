#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace julienne {

class Text;

/// The stand-in's advertisement: a full-screen card over the game with a short countdown. A rewarded video is earned
/// when the countdown ends; closing it before then forfeits the reward. An interstitial can be closed once the
/// countdown ends. While it shows, the game stands still (its time and sound), as on a phone.
class AdvertisementCard final : public Component {
public:
    enum class Kind { Interstitial, Rewarded };

    static constexpr float kSeconds = 3;

    /// Builds the card on a root of its own, which survives scene loads; `onClose` runs when it goes.
    static void Show(Kind kind, std::function<void(bool earned)> onClose);
    static bool IsShowing();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Close(bool earned);

    Kind _kind = Kind::Rewarded;
    std::function<void(bool)> _onClose;
    Ref<Text> _countdown;
    Ref<Node> _closeButton;
    float _elapsed = 0;
    bool _isClosed = false;
};

}  // namespace julienne
