/*
 * Builds a row of reaction icons, keeps them waiting and reveals them one by one on timers.
 * Initialize has to come before Show, since Show only schedules the icons already in the list.
 * Icons come from a template pool where there is one, and are given back before each rebuild and
 * on destruction.
 */
#include "meta/day/DayResultPanel.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "meta/result/ResultTweens.h"
#include "restaurant/customers/CustomerReactionIcon.h"

namespace julienne {

void DayResultPanel::Initialize(const std::vector<CustomerReactionType>& reactions) {
    DestroyIcons();
    for (CustomerReactionType reaction : reactions) {
        CustomerReactionIcon* icon = CreateIcon();
        if (!icon) continue;
        icon->Initialize(reaction);
        icons.emplace_back(icon);
    }
    SetBegin(showAnimation.Get());
}

void DayResultPanel::Show() {
    PlayForward(showAnimation.Get());
    // Dropping the old timers lets a repeated Show restart the schedule instead of running two at
    // once.
    _timers.Clear();
    for (size_t i = 0; i < icons.size(); ++i) {
        // With a start delay of 0.5 and 0.2 between icons, the third icon shows at 0.5 + 2 * 0.2 =
        // 0.9 seconds.
        const float delay = iconsShowStartDelay + static_cast<float>(i) * delayBetweenIconsShow;
        const Ref<CustomerReactionIcon> icon = icons[i];
        _timers.Add(Timer::After(this, delay, [icon] {
            if (CustomerReactionIcon* shown = icon.Get()) shown->Show();
        }));
    }
}

void DayResultPanel::DestroyIcons() {
    _timers.Clear();
    for (const Ref<CustomerReactionIcon>& icon : icons) {
        // An icon that is already being destroyed must not go back for reuse.
        if (icon && !icon->IsDoomed()) PoolExtension::ReturnToPoolOrDestroy(icon->GetNode());
    }
    icons.clear();
}

CustomerReactionIcon* DayResultPanel::CreateIcon() {
    if (!iconTemplate) {
        Log::Error("The day's reactions row has no icon template");
        return nullptr;
    }
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool = pools ? pools->GetTemplatePool(iconTemplate.Name(), {iconTemplate}) : nullptr;
    Node* node = pool ? pool->Pop(iconsRoot.Get()) : Instantiate(iconTemplate, iconsRoot.Get());
    if (!node) return nullptr;
    // A reused icon may still carry the pose of its last use.
    node->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    return node->Get<CustomerReactionIcon>();
}

void DayResultPanel::OnDestroy() {
    // Pooled icons go back rather than die with the screen.
    DestroyIcons();
}

}  // namespace julienne
