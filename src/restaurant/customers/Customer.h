#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/Feedback.h"
#include "foundation/util/MinMax.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "restaurant/customers/CustomerTypes.h"
#include "restaurant/recipes/RecipeResultType.h"

namespace julienne {

class Animator;
class CustomerHead;
class IRecipe;
class MTweenAnimation;
class RecipeCommentEmoji;
class RecipeEmoji;
class RewardCustomerEmoji;
class TablewareContainer;

/// A character of the restaurant: it carries the recipe it orders, walks in line and to the counter, talks in bubbles,
/// pulls faces, reacts to the dish and eats or drinks it. The queue owns it; everything it starts dies with it.
class Customer final : public Component {
public:
    NESTED_NAMED_ENUM(CustomerState, None = 0, Showing = 1, Showed = 2, Idle = 3, Hiding = 4, Hided = 5);

    struct EmotionData {
        CustomerEmotionType emotionType = CustomerEmotionType::None;
        /// A body timeline that goes with the face; may be empty.
        Ref<MTweenAnimation> animation;
    };
    struct ReactionData {
        CustomerReactionType reactionType = CustomerReactionType::None;
        EmotionData emotionData;
        /// Each holds a particle effect; one is drawn per reaction.
        std::vector<Template> effects;
        Feedback feedback;
    };
    struct AnimationInfo {
        /// The animator state to scrub.
        std::string animaionName;
        float delay = 0;
        float duration = 0;
        /// From the state's start to its end, else backward.
        bool isForward = true;
        /// The dish is held in the left hand after this step.
        bool selectTablewareContainer = false;
    };
    struct FoodAnimationInfo {
        std::vector<AnimationInfo> animationInfos;
        Feedback feedback;
    };
    struct EatEffectInfo {
        RecipeResultType recipeResultType = RecipeResultType::None;
        Template effect;
        float delay = 0;
        float duration = 0;
    };
    struct MovementAnimationInfo {
        MinMaxFloat delay{0, 0};
        MinMaxFloat duration{1, 1};
        Curve curve = Curve::Linear();
    };

    // Authored.
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    Template rewardEmojiTemplate;
    Template rewardIngredientsEmojiTemplate;
    Template recipeEmojiTemplate;
    Ref<Node> recipeEmojiTransform;
    Feedback recipeEmojiFeedback;
    Template recipeCommentEmojiTemplate;
    Ref<Node> recipeCommentEmojiTransform;
    Ref<Node> bodyPartsTransform;
    Ref<Node> headTransform;
    Ref<Node> leftForearmTransform;
    Ref<Node> rightForearmTransform;
    Ref<Node> leftHandTransform;
    Ref<Node> rightHandTransform;
    std::vector<ReactionData> reactionDatas;
    EmotionData idleEmotionData{CustomerEmotionType::Default, {}};
    Ref<Node> emojiEffectTransform;
    /// Only scrubbed while eating; disabled otherwise.
    Ref<Animator> animator;
    FoodAnimationInfo eatAnimationInfo;
    FoodAnimationInfo drinkAnimationInfo;
    std::vector<EatEffectInfo> eatEffectInfos;
    Ref<Node> eatEffectTransform;
    std::vector<MovementAnimationInfo> movementInQueueAnimationInfos{MovementAnimationInfo{}};
    MovementAnimationInfo movementToTargetAnimationInfo;
    /// Set by `AddHead`; none for a reward customer made whole.
    Ref<CustomerHead> head;

    void Initialize(std::shared_ptr<IRecipe> recipe) { _orderedRecipe = std::move(recipe); }
    const std::shared_ptr<IRecipe>& OrderedRecipe() const { return _orderedRecipe; }
    const Observable<CustomerState>& CurrentCustomerState() const { return _state; }

    /// Idle face at a random phase, mouth closed, fully shown.
    void ShowImmediately();
    /// Talks and shows the order bubble on the next frame; `callback` once it has appeared.
    void Show(Callback callback);
    void ShowRewardCustomer(Callback callback);
    void ShowRewardIngredientsCustomer(Callback callback);
    /// Leaves; `onFinishCallback` at the end of the hide animation. The comment bubble stays.
    void Hide(bool immediately, bool fromStart, Callback onFinishCallback);
    void HideRecipeEmoji(bool fromStart, Callback callback);
    void ShowCommentEmoji(CustomerReactionType customerReactionType);
    void HideRecipeCommentEmoji();
    /// Plays the reaction and calls back at once.
    void ProcessLevelResult(CustomerReactionType reactionType, Callback onFinishCallback);
    /// Eats or drinks the dish, then sends the container away. Without a container only the faces change.
    void PlayEatingAnimation(TablewareContainer* tablewareContainer, Callback onFinishCallback);

    /// Walks to a world position while turning to a yaw in degrees; the walk dies with the customer.
    void Move(Vector3 position, float rotationByY, const MovementAnimationInfo& info, Callback callback);
    void MoveInQueue(Vector3 position, float rotationByY, Callback callback);
    void MoveToTarget(Vector3 position, Callback callback);
    bool IsMoving() const { return _isMoving; }

    void PlayEmotion(const EmotionData* emotionData);
    void PlayReaction(CustomerReactionType reactionType);
    void StopAllEmotions();
    void StopEmotion(const EmotionData* data);

    void AddBodyPart(Node& bodyPart);
    void AddHead(CustomerHead& newHead);
    void AddLeftForearm(Node& forearm);
    void AddRightForearm(Node& forearm);
    void AddLeftHand(Node& hand);
    void AddRightHand(Node& hand);
    /// The hand objects the builder added; a customer modelled whole holds things at its hand places.
    Node* LeftHand() const { return _leftHand ? _leftHand.Get() : leftHandTransform.Get(); }
    Node* RightHand() const { return _rightHand ? _rightHand.Get() : rightHandTransform.Get(); }

    RecipeEmoji* OrderBubble() const { return _recipeEmoji; }
    RecipeCommentEmoji* CommentBubble() const { return _recipeCommentEmoji; }
    RewardCustomerEmoji* RewardBubble() const { return _rewardEmoji; }
    RewardCustomerEmoji* RewardIngredientsBubble() const { return _rewardIngredientsEmoji; }
    /// Whether the dish is in the hand now.
    bool IsHoldingDish() const { return _isHoldingDish; }

    void OnCreate() override;

private:
    void ShowReward(Ref<RewardCustomerEmoji>& bubble, const Template& bubbleTemplate, Callback callback);
    Routine EatingRoutine(Ref<TablewareContainer> container, const FoodAnimationInfo* info, Callback done);
    Routine EatEffectRoutine(Ref<TablewareContainer> container, const EatEffectInfo* info);
    static void Attach(Node& part, Node* parent);

    std::shared_ptr<IRecipe> _orderedRecipe;
    Observable<CustomerState> _state{CustomerState::None};
    Ref<RecipeEmoji> _recipeEmoji;
    Ref<RecipeCommentEmoji> _recipeCommentEmoji;
    Ref<RewardCustomerEmoji> _rewardEmoji;
    Ref<RewardCustomerEmoji> _rewardIngredientsEmoji;
    Ref<Node> _leftHand;
    Ref<Node> _rightHand;
    Tween _walk;
    bool _isMoving = false;
    bool _isHoldingDish = false;
};

}  // namespace julienne
