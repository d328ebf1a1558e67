/*
 * Splits an amount over icons that fly to a counter. Collect makes one shared Collection and
 * spaces out the launches; Launch places an icon and starts the Fly routine, which hands over to
 * Arrive when the icon lands. Arrive books the shares, and the last arrival adds the remainder and
 * calls back. Each call of Collect has its own Collection, so several can run at once without
 * mixing their counts.
 */
#include "ui/counters/UICollectEffect.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reactive/Timer.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "ui/counters/UIValueCounter.h"

namespace julienne {

/// One call of `Collect`.
struct UICollectEffect::Collection {
    Vector3 spawnPosition;
    int count = 0;
    int currentIndex = 0;
    // Share per icon, kept unrounded; Arrive floors it.
    float tValue = 0;
    // What is left of the amount after the shares delivered so far.
    int currentValue = 0;
    Callback onFinish;
};

namespace {

constexpr const char* kIconName = "Collect icon";

/// Bursts out along the direction, slowing down, while the curve pulls the icon to the target; ends close to it or at
/// 65 % of the drawn time at the latest.
Routine Fly(Ref<UICollectEffect> effect, Ref<Node> icon, Vector3 direction, Vector3 target,
            std::shared_ptr<UICollectEffect::Collection> collection) {
    co_await WaitSeconds{effect->collectDelay.Random()};
    // Either may have gone during a wait, so both are checked again after each one.
    if (!effect || !icon) co_return;
    const float duration = effect->collectDuration.Random();
    float speed = effect->velocity.Random();
    const float damping = effect->velocityDamping.Random();
    // Flattens the flight to the effect's plane, so a difference in z cannot keep the distance
    // test below from passing.
    target.z = effect->GetNode().Position().z;
    float timer = 0;
    for (;;) {
        if (!effect || !icon) co_return;
        const float dt = Time::Delta();
        timer += dt;
        // The curve is therefore read below 0.65 only: a drawn duration of 1 s ends at 0.65 s, and
        // a duration of 0 ends here at once.
        if (timer >= 0.65f * duration) break;
        speed = Lerp(speed, 0.0f, dt * damping);
        Node& node = *icon;
        node.SetPosition(node.Position() + direction * speed * dt);
        const float pull = duration > 0 ? effect->collectVelocityCurve.Evaluate(timer / duration) : 1.0f;
        node.SetPosition(Lerp(node.Position(), target, pull));
        if (Distance(node.Position(), target) < 0.05f) break;
        co_await NextFrame{};
    }
    icon->SetActive(false);
    effect->Arrive(collection, *icon);
}

}  // namespace

void UICollectEffect::OnStart() {
    PoolManager* pools = objectsTemplate ? PoolManager::Instance() : nullptr;
    if (pools) _objectsPool = pools->GetTemplatePool(objectsTemplate.Name(), {objectsTemplate});
}

void UICollectEffect::Play() { Collect(count, resultValue, GetNode().Position(), {}); }

void UICollectEffect::Collect(int iconCount, int amount, Vector3 position, Callback onFinisCallback) {
    if (iconCount <= 0) {
        Call(onFinisCallback);
        return;
    }
    auto collection = std::make_shared<Collection>();
    collection->count = ClampInt(iconCount, 0, maxCount);
    collection->spawnPosition = position.WithZ(GetNode().Position().z);
    collection->currentValue = amount;
    collection->tValue = static_cast<float>(amount) / static_cast<float>(collection->count);
    collection->onFinish = std::move(onFinisCallback);
    float launchAt = 0;
    for (int i = 0; i < collection->count; ++i) {
        if (i == 0) {
            Launch(collection);
        } else {
            // Each timer runs from this call, so the gaps are summed: gaps of 0.03 and 0.04 s
            // launch at 0.03 and 0.07 s.
            launchAt += createNewGemDelay.Random();
            Timer::After(this, launchAt, [this, collection] { Launch(collection); });
        }
    }
}

void UICollectEffect::Launch(const std::shared_ptr<Collection>& collection) {
    Node* icon = objectsTemplate ? Instantiate(objectsTemplate, &GetNode()) : nullptr;
    if (!icon) {
        // Without an icon the share arrives at once, so that the counter still gets the whole amount.
        Node& placeholder = GetNode().AddChild(kIconName);
        // Arrive destroys the node it is given, which is why a placeholder is made for it.
        Arrive(collection, placeholder);
        return;
    }
    icon->SetName(kIconName);
    icon->SetLocalScale(1);
    const Vector3 direction = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0).Normalized();
    icon->SetPosition(collection->spawnPosition + direction * 0.1f);
    Vector3 target = GetNode().Position();
    // Read once at launch; a counter that moves later is not followed.
    if (counter && counter->valueImage) target = counter->valueImage->GetNode().Position();
    StartRoutine(Fly(this, icon, direction, target, collection));
}

void UICollectEffect::Arrive(const std::shared_ptr<Collection>& collection, Node& icon) {
    collection->currentIndex += 1;
    collectFeedback.Play();
    // An amount of 10 over 3 icons gives shares of 3, 3 and 3 + 1; an amount of 2 over 10 icons
    // gives nine zeros and then 2.
    int share = static_cast<int>(std::floor(collection->tValue));
    collection->currentValue -= share;
    // Counts landings, not launches, as the random delays and durations can let a later icon land
    // first.
    const bool isLast = collection->currentIndex == collection->count;
    if (isLast) share += collection->currentValue;
    if (counter) counter->AddValue(share);
    if (isLast) {
        if (counter) counter->PlayCollectAnimation();
        Call(collection->onFinish);
    }
    icon.Destroy();
}

int UICollectEffect::FlyingCount() const {
    int flying = 0;
    for (const Node* child : GetNode().Children()) {
        // A landed icon is already inactive, and the name keeps other children out of the count.
        if (child->Name() == kIconName && child->ActiveSelf() && !child->IsDoomed()) ++flying;
    }
    return flying;
}

}  // namespace julienne
