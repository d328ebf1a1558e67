#pragma once

#include <functional>

#include "economy/shop/ItemType.h"
#include "engine/core/Object.h"

namespace julienne {

class Node;

/// Where the economy meets the shared currency counters of the interface: the screen manager's collect effects and
/// counters, or handlers plugged in instead (tests, other screens). Without either, a collect finishes at once and
/// nothing animates, so that balances are right without any interface.
class CurrencyEffects {
public:
    /// `currency` is Coins or Gems. The handler flies `count` objects from `from` (empty or dead: the effect's own
    /// place) and must call `onFinish` exactly once when the last one lands, at once for a count of 0 or less.
    using CollectHandler =
        std::function<void(ItemType currency, int count, Ref<Node> from, std::function<void()> onFinish)>;
    /// Runs a shared counter from one shown value to another over `duration` seconds.
    using CounterHandler = std::function<void(ItemType currency, int from, int to, float duration)>;

    static void SetCollectHandler(CollectHandler handler);
    static void SetCounterHandler(CounterHandler handler);

    static void Collect(ItemType currency, int count, Ref<Node> from, std::function<void()> onFinish);
    static void AnimateCounter(ItemType currency, int from, int to, float duration);
};

}  // namespace julienne
