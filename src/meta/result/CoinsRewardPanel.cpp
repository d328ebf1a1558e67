/*
 * Fills in the reward label and the reaction picture, then sends coins flying to the shared
 * counter after a delay. The count shown and the count flown are kept apart, so a label can
 * promise more than is collected.
 */
#include "meta/result/CoinsRewardPanel.h"

#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

void CoinsRewardPanel::Initialize(CustomerReactionType reaction, int coinsCount, int collectCoinsCount) {
    _coinsCount = coinsCount;
    if (coinsCountLabel) {
        std::string text = labelFormat;
        const size_t at = text.find("{0}");
        const std::string number = std::to_string(coinsCount);
        // The placeholder is three characters long: "+{0}" with 50 gives "+50". A format without
        // it gets the number appended.
        text = at == std::string::npos ? text + number : text.replace(at, 3, number);
        coinsCountLabel->SetText(std::move(text));
    }
    _collectCoinsCount = collectCoinsCount;
    if (perfectRoot) perfectRoot->SetActive(reaction == CustomerReactionType::VeryHappy);
    for (const EmotionInfo& info : emotionInfos) {
        // The first matching entry wins; without a match the old sprite stays.
        if (info.customerReactionType != reaction) continue;
        if (emotionImage) emotionImage->SetSprite(info.emotionSprite);
        break;
    }
}

void CoinsRewardPanel::CollectCash() {
    _collectTimer = Timer::After(this, collectCashDelay, [this] {
        GUIManager* gui = GUIManager::Instance();
        ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
        UICollectEffect* effect = screens ? screens->CoinsCollectEffect() : nullptr;
        if (!effect || _collectCoinsCount <= 0) return;
        // Without a cash image the coins start from the panel itself.
        const Vector3 from = cashImage ? cashImage->Position() : GetNode().Position();
        effect->Collect(_collectCoinsCount, _collectCoinsCount, from, [] {});
    });
}

}  // namespace julienne
