/*
 * Shows currency being collected and counters running, either through handlers set from outside or
 * through the shared interface objects. A handler, once set, takes the whole job over. Without
 * one, the code looks for the screens at each call and manages without them when they are absent,
 * so callers need not check for an interface.
 */
#include "economy/items/CurrencyEffects.h"

#include "engine/core/Service.h"
#include "engine/scene/Node.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

namespace {

struct Handlers {
    CurrencyEffects::CollectHandler collect;
    CurrencyEffects::CounterHandler counter;
};

// Null when there is no GUI manager; both callers then go without the visual part.
ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->GetScreenManager() : nullptr;
}

}  // namespace

void CurrencyEffects::SetCollectHandler(CollectHandler handler) { Service<Handlers>().collect = std::move(handler); }

void CurrencyEffects::SetCounterHandler(CounterHandler handler) { Service<Handlers>().counter = std::move(handler); }

void CurrencyEffects::Collect(ItemType currency, int count, Ref<Node> from, std::function<void()> onFinish) {
    if (count > 0) {
        // The handler also receives `onFinish` and becomes responsible for calling it.
        if (const CollectHandler& collect = Service<Handlers>().collect)
            return collect(currency, count, from, std::move(onFinish));
        // The shared effects fly the icons into the counters; the credit comes when the last one lands.
        ScreenManager* screens = Screens();
        // Any currency other than Gems uses the coins effect.
        UICollectEffect* effect = !screens                     ? nullptr
                                  : currency == ItemType::Gems ? screens->GemsCollectEffect()
                                                               : screens->CoinsCollectEffect();
        if (effect) {
            const Node* start = from.Get();
            // Without a start node the icons set out from the effect's own node.
            effect->Collect(count, count, (start ? *start : effect->GetNode()).Position(), std::move(onFinish));
            return;
        }
    }
    // Reached when the count is zero or negative or no effect exists. The caller's follow-up still
    // has to run, so it runs at once; `onFinish` is intact here because the paths that move it
    // have returned.
    if (onFinish) onFinish();
}

void CurrencyEffects::AnimateCounter(ItemType currency, int from, int to, float duration) {
    if (const CounterHandler& counter = Service<Handlers>().counter) return counter(currency, from, to, duration);
    ScreenManager* screens = Screens();
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    UIValueCounter* shown = !shared                      ? nullptr
                            : currency == ItemType::Gems ? shared->GemsCounter()
                                                         : shared->CoinsCounter();
    // No completion callback is involved, so a missing counter simply means nothing is shown.
    if (shown) shown->SetValue(from, to, duration, 0, {});
}

}  // namespace julienne
