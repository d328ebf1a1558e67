#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "restaurant/customers/CustomerTypes.h"

namespace julienne {

class CustomerEmotion;
class MTweenAnimation;

/// The big head: hair and mustache under `partsRoot`, one face of each kind under `emotionsRoot`, only one shown.
class CustomerHead final : public Component {
public:
    Ref<Node> partsRoot;
    Ref<Node> emotionsRoot;
    /// The head's idle bob.
    Ref<MTweenAnimation> animation;
    std::vector<Ref<CustomerEmotion>> emotions;

    /// Keeps its local pose.
    void AddPart(Node& part);
    void AddEmotion(CustomerEmotion& emotion);
    void PlayAnimation();
    /// Hides every face and shows the first of that kind, its eyes at a random phase; none when there is no such face.
    void ShowEmotion(CustomerEmotionType emotionType);
    CustomerEmotion* CurrentEmotion() const { return _currentEmotion; }

private:
    Ref<CustomerEmotion> _currentEmotion;
};

}  // namespace julienne
