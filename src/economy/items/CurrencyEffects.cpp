#include "economy/items/CurrencyEffects.h"

#include "engine/core/Service.h"

namespace julienne {

namespace {

struct Handlers {
    CurrencyEffects::CollectHandler collect;
    CurrencyEffects::CounterHandler counter;
};

}  // namespace

void CurrencyEffects::SetCollectHandler(CollectHandler handler) { Service<Handlers>().collect = std::move(handler); }

void CurrencyEffects::SetCounterHandler(CounterHandler handler) { Service<Handlers>().counter = std::move(handler); }

void CurrencyEffects::Collect(ItemType currency, int count, Ref<Node> from, std::function<void()> onFinish) {
    const CollectHandler& collect = Service<Handlers>().collect;
    if (collect && count > 0) {
        collect(currency, count, from, std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
}

void CurrencyEffects::AnimateCounter(ItemType currency, int from, int to, float duration) {
    if (const CounterHandler& counter = Service<Handlers>().counter) counter(currency, from, to, duration);
}

}  // namespace julienne
