#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Text;

/// Shows the level's coins and the customer's reaction, and later flies the coins into the shared counter. The coins
/// are credited elsewhere; the flight only animates the counter.
class CoinsRewardPanel final : public BasePanel {
public:
    struct EmotionInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        SpritePtr emotionSprite;
    };

    std::string labelFormat = "+{0}";
    Ref<Text> coinsCountLabel;
    /// Where the flying coins start.
    Ref<Node> cashImage;
    float collectCashDelay = 0.8f;
    Ref<Image> emotionImage;
    std::vector<EmotionInfo> emotionInfos;
    /// Glow and sparkles, on exactly for a delighted customer; may be absent.
    Ref<Node> perfectRoot;

    int CollectCoinsCount() const { return _collectCoinsCount; }
    void SetCollectCoinsCount(int count) { _collectCoinsCount = count; }
    int CoinsCount() const { return _coinsCount; }

    void Initialize(CustomerReactionType reaction, int coinsCount, int collectCoinsCount);
    /// The flight starts after `collectCashDelay` with the collect count of that moment.
    void CollectCash();

private:
    int _collectCoinsCount = 0;
    int _coinsCount = 0;
    Subscription _collectTimer;
};

}  // namespace julienne
