#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace julienne {

class MTweenAnimation;

/// The bubble of a prize or ingredients customer: a picture that pops in and out.
class RewardCustomerEmoji final : public Component {
public:
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    void Show(Callback onFinishCallback);
    void Hide(Callback onFinishCallback);

    void OnCreate() override;

private:
    void Play(MTweenAnimation* animation, Callback onFinishCallback);
};

}  // namespace julienne
