/*
 * Assembles a customer from body parts and runs a visit: walking, showing an order or reward
 * bubble, reacting, eating and leaving. Show, ShowReward and Hide move `_state` from its starting
 * value to its finished one, through callbacks that may run within the call itself when there is
 * nothing to play. Bubbles are made on first use and kept for later calls. Emotions go through
 * PlayEmotion, which resets the others first and passes the new one to the head. Eating runs as
 * one or two routines that hold the dish by Ref, because it can disappear between their waits.
 */
#include "restaurant/customers/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSequence.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/bubbles/RecipeCommentEmoji.h"
#include "restaurant/bubbles/RecipeEmoji.h"
#include "restaurant/bubbles/RewardCustomerEmoji.h"
#include "restaurant/customers/CustomerEmotion.h"
#include "restaurant/customers/CustomerHead.h"
#include "restaurant/customers/IDrinkContainer.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne {

namespace {

/// A bubble made on first use under `parent`, with a reset local pose.
template <class T>
T* MakeBubble(const Template& bubbleTemplate, Node* parent, Node& fallback) {
    // Without a parent the bubble hangs on the fallback, which is the customer's own node here.
    // The result can be null, so callers check it before use.
    T* bubble = Instantiate<T>(bubbleTemplate, parent ? parent : &fallback);
    if (bubble) bubble->GetNode().SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    return bubble;
}

void PlayFirstParticles(Node& effect) {
    if (auto* particles = effect.GetInChildren<ParticleSystem>(true)) particles->Play();
}

}  // namespace

void Customer::OnCreate() {
    // The animator stays off until PlayEatingAnimation needs it and is turned off again when the
    // meal ends.
    if (animator) animator->SetEnabled(false);
}

void Customer::Attach(Node& part, Node* parent) { part.SetParent(parent, false); }

void Customer::AddBodyPart(Node& bodyPart) {
    Attach(bodyPart, bodyPartsTransform ? bodyPartsTransform.Get() : &GetNode());
}

void Customer::AddHead(CustomerHead& newHead) {
    Attach(newHead.GetNode(), headTransform ? headTransform.Get() : &GetNode());
    // From here on emotions also reach the face; until a head is added, they only play their body
    // animation.
    head = &newHead;
}

void Customer::AddLeftForearm(Node& forearm) {
    Attach(forearm, leftForearmTransform ? leftForearmTransform.Get() : &GetNode());
    forearm.SetLocalPosition({});
}

void Customer::AddRightForearm(Node& forearm) {
    Attach(forearm, rightForearmTransform ? rightForearmTransform.Get() : &GetNode());
    forearm.SetLocalPosition({});
}

void Customer::AddLeftHand(Node& hand) {
    Attach(hand, leftHandTransform ? leftHandTransform.Get() : &GetNode());
    hand.SetLocalPosition({});
    _leftHand = &hand;
}

void Customer::AddRightHand(Node& hand) {
    Attach(hand, rightHandTransform ? rightHandTransform.Get() : &GetNode());
    hand.SetLocalPosition({});
    _rightHand = &hand;
}

// Brings the customer to the shown pose without touching `_state` or making a bubble, and keeps
// the mouth still, since no order is being spoken.
void Customer::ShowImmediately() {
    PlayEmotion(&idleEmotionData);
    if (head) {
        head->PlayAnimation();
        if (CustomerEmotion* face = head->CurrentEmotion()) face->StopMouthAnimation();
    }
    if (showAnimation) showAnimation->SetEndState();
}

void Customer::Show(Callback callback) {
    PlayEmotion(&idleEmotionData);
    if (head) {
        head->PlayAnimation();
        if (CustomerEmotion* face = head->CurrentEmotion()) face->PlayMouthAnimation();
    }
    recipeEmojiFeedback.Play();
    _state.Set(CustomerState::Showing);
    // Kept after the first call, so a repeated Show refills the same bubble instead of making
    // another.
    if (!_recipeEmoji) _recipeEmoji = MakeBubble<RecipeEmoji>(recipeEmojiTemplate, recipeEmojiTransform, GetNode());
    auto showed = [this, callback = std::move(callback)] {
        _state.Set(CustomerState::Showed);
        if (callback) callback();
    };
    if (!_recipeEmoji) {
        // With no bubble to wait for, the state becomes Showed and the callback runs before Show
        // returns.
        showed();
        return;
    }
    // Filled before the next frame's Show, which schedules only the icons that exist by then.
    if (_orderedRecipe) _recipeEmoji->Init(*_orderedRecipe, _orderedRecipe->IngredientInfos());
    // The bubble pops in on the next frame, once the customer has settled at the counter.
    Timer::NextFrame(this, [this, showed = std::move(showed)] {
        if (_recipeEmoji) _recipeEmoji->Show(showed);
    });
}

// Takes the bubble's field by reference, so the new bubble is stored in the caller's own slot and
// the two reward kinds never share one.
void Customer::ShowReward(Ref<RewardCustomerEmoji>& bubble, const Template& bubbleTemplate, Callback callback) {
    PlayEmotion(&idleEmotionData);
    if (head) head->PlayAnimation();
    _state.Set(CustomerState::Showing);
    if (!bubble) bubble = MakeBubble<RewardCustomerEmoji>(bubbleTemplate, recipeEmojiTransform, GetNode());
    auto showed = [this, callback = std::move(callback)] {
        _state.Set(CustomerState::Showed);
        if (callback) callback();
    };
    if (bubble) {
        bubble->Show(std::move(showed));
    } else {
        showed();
    }
}

void Customer::ShowRewardCustomer(Callback callback) {
    ShowReward(_rewardEmoji, rewardEmojiTemplate, std::move(callback));
}

void Customer::ShowRewardIngredientsCustomer(Callback callback) {
    ShowReward(_rewardIngredientsEmoji, rewardIngredientsEmojiTemplate, std::move(callback));
}

void Customer::Hide(bool immediately, bool fromStart, Callback onFinishCallback) {
    _walk.Kill();
    // The handler that lowers this flag belongs to the walk just killed, so it is lowered here by
    // hand.
    _isMoving = false;
    auto hidden = [this, onFinishCallback = std::move(onFinishCallback)] {
        _state.Set(CustomerState::Hided);
        if (onFinishCallback) onFinishCallback();
    };
    _state.Set(CustomerState::Hiding);
    // The bubbles get empty callbacks: the Hided state waits only for the customer's own
    // animation. The order bubble always hides from its start, whatever `fromStart` says.
    if (_recipeEmoji) _recipeEmoji->Hide(true, {});
    if (_rewardEmoji) _rewardEmoji->Hide({});
    if (_rewardIngredientsEmoji) _rewardIngredientsEmoji->Hide({});
    if (!hideAnimation) {
        // Hiding and Hided follow each other within this call when there is no animation.
        hidden();
        return;
    }
    OnNextEnd(*hideAnimation, this, std::move(hidden));
    if (immediately) {
        hideAnimation->SetEndState();
    } else if (fromStart) {
        hideAnimation->PlayForwardFromStart();
    } else {
        hideAnimation->PlayForward();
    }
}

// Stops the mouth that Show started, then hides the order bubble. The callback is handed to the
// bubble, or called at once when there is none.
void Customer::HideRecipeEmoji(bool fromStart, Callback callback) {
    if (head) {
        if (CustomerEmotion* face = head->CurrentEmotion()) face->StopMouthAnimation();
    }
    if (_recipeEmoji) {
        _recipeEmoji->Hide(fromStart, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void Customer::ShowCommentEmoji(CustomerReactionType customerReactionType) {
    if (!_recipeCommentEmoji) {
        _recipeCommentEmoji =
            MakeBubble<RecipeCommentEmoji>(recipeCommentEmojiTemplate, recipeCommentEmojiTransform, GetNode());
    }
    if (!_recipeCommentEmoji) return;
    // The label is chosen before the panel shows, so the previous comment is not seen again.
    _recipeCommentEmoji->Initialize(customerReactionType);
    _recipeCommentEmoji->Show(false, true, {});
}

void Customer::HideRecipeCommentEmoji() {
    if (_recipeCommentEmoji) _recipeCommentEmoji->Hide(false, true);
}

void Customer::Move(Vector3 position, float rotationByY, const MovementAnimationInfo& info, Callback callback) {
    // Drawn once and used for both tweens, so the turn ends together with the walk: a draw of 1.5
    // gives 1.5 to each.
    const float duration = info.duration.Random();
    // An earlier walk is ended first; two sequences would otherwise pull the same node to
    // different places.
    _walk.Kill();
    // Raised before the sequence's initial wait, so the customer counts as moving during the delay
    // too.
    _isMoving = true;
    // The sequence belongs to this node, so a customer destroyed mid-walk takes its walk and callback with it.
    _walk = TweenSequence(GetNode())
                .Wait(info.delay.Random())
                .Move(position, duration, TweenEasing(info.curve))
                .Join()
                .Rotate(Quaternion::Euler({0, rotationByY, 0}), duration, TweenEasing(info.curve))
                .OnComplete([this, callback = std::move(callback)] {
                    // Lowered before the callback, so a callback that starts the next walk keeps
                    // the flag that Move raises.
                    _isMoving = false;
                    if (callback) callback();
                })
                .Play();
}

void Customer::MoveInQueue(Vector3 position, float rotationByY, Callback callback) {
    if (movementInQueueAnimationInfos.empty()) {
        // With no variants set up, the walk uses the default values of MovementAnimationInfo.
        Move(position, rotationByY, MovementAnimationInfo{}, std::move(callback));
        return;
    }
    const int index = Random::Range(0, static_cast<int>(movementInQueueAnimationInfos.size()));
    Move(position, rotationByY, movementInQueueAnimationInfos[static_cast<size_t>(index)], std::move(callback));
}

// The target rotation is 0, so the customer turns to a zero Y angle on the way.
void Customer::MoveToTarget(Vector3 position, Callback callback) {
    Move(position, 0, movementToTargetAnimationInfo, std::move(callback));
}

void Customer::StopEmotion(const EmotionData* data) {
    if (!data || !data->animation) return;
    data->animation->Stop();
    // Stopping alone would leave the parts in mid-movement; the begin state gives the next emotion
    // a clean start.
    data->animation->SetBeginState();
}

// Nothing records which emotion is playing, so all of them are reset, the idle one included.
void Customer::StopAllEmotions() {
    for (const ReactionData& reaction : reactionDatas) StopEmotion(&reaction.emotionData);
    StopEmotion(&idleEmotionData);
}

// A null emotion only stops the current ones and leaves the head's face as it is.
void Customer::PlayEmotion(const EmotionData* emotionData) {
    StopAllEmotions();
    if (!emotionData) return;
    if (MTweenAnimation* animation = emotionData->animation) {
        animation->PlayForwardFromStart();
        // Idle customers made in the same frame must not bob in step.
        if (emotionData->emotionType == CustomerEmotionType::Default) {
            // Set after PlayForwardFromStart, which would rewind the random offset if it came
            // later.
            animation->SetTime(Random::Range(0.0f, animation->Duration()));
        }
    }
    // Outside the animation check, so an emotion without a body animation still changes the face.
    if (head) head->ShowEmotion(emotionData->emotionType);
}

void Customer::PlayReaction(CustomerReactionType reactionType) {
    const ReactionData* reaction = nullptr;
    for (const ReactionData& data : reactionDatas) {
        if (data.reactionType == reactionType) {
            reaction = &data;
            break;
        }
    }
    // An unlisted reaction returns before PlayEmotion, so the current emotion keeps playing. If a
    // type is listed twice, the first entry wins.
    if (!reaction) return;
    PlayEmotion(&reaction->emotionData);
    if (!reaction->effects.empty()) {
        const int index = Random::Range(0, static_cast<int>(reaction->effects.size()));
        Node* parent = emojiEffectTransform ? emojiEffectTransform.Get() : &GetNode();
        if (Node* effect = Instantiate(reaction->effects[static_cast<size_t>(index)], parent)) {
            effect->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
            PlayFirstParticles(*effect);
        }
    }
    reaction->feedback.Play();
}

void Customer::ProcessLevelResult(CustomerReactionType reactionType, Callback onFinishCallback) {
    PlayReaction(reactionType);
    // Called right after the reaction starts, without waiting for its animation or effect to end.
    if (onFinishCallback) onFinishCallback();
}

void Customer::PlayEatingAnimation(TablewareContainer* tablewareContainer, Callback onFinishCallback) {
    StopAllEmotions();
    if (!tablewareContainer) {
        // Nothing reached the counter; the customer only stops pulling faces.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    if (animator) {
        animator->SetEnabled(true);
        // EatingRoutine sets the clip position itself each frame, so the animator's own clock must
        // not advance it.
        animator->speed = 0;
        animator->Rebind();
    }
    const bool isDrink = dynamic_cast<const IDrinkContainer*>(tablewareContainer) != nullptr;
    const FoodAnimationInfo& info = isDrink ? drinkAnimationInfo : eatAnimationInfo;
    info.feedback.Play();
    Ref<TablewareContainer> container = tablewareContainer;
    // The routine gets a pointer to this customer's own animation info, which must stay unchanged
    // while the routine runs.
    StartRoutine(EatingRoutine(container, &info, [this, container, onFinishCallback = std::move(onFinishCallback)] {
        if (animator) animator->SetEnabled(false);
        if (onFinishCallback) onFinishCallback();
        // The dish is looked up after the callback, which may have destroyed it; if it is still
        // there, it slides away by its remove offset.
        if (TablewareContainer* dish = container) {
            dish->TranslateTo(dish->GetNode().Position() + dish->RemoveOffset(), TransformType::Current,
                              dish->RemoveTranslateSettings(), {});
        }
    }));
    const RecipeResultType resultType = _orderedRecipe ? _orderedRecipe->ResultType() : RecipeResultType::None;
    for (const EatEffectInfo& effect : eatEffectInfos) {
        if (effect.recipeResultType == resultType) {
            // Runs beside EatingRoutine on its own timing. The pointer refers to an element of
            // `eatEffectInfos`, so that list must not change until the routine ends.
            StartRoutine(EatEffectRoutine(container, &effect));
            break;
        }
    }
}

// Plays the steps in order, each as a delay, a scrubbed clip and then a possible change of who
// holds the dish. `done` runs once after the last step, or straight away for an empty list.
Routine Customer::EatingRoutine(Ref<TablewareContainer> container, const FoodAnimationInfo* info, Callback done) {
    Ref<Node> rememberedParent;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    _isHoldingDish = false;
    for (const AnimationInfo& step : info->animationInfos) {
        co_await WaitSeconds{step.delay};
        // A step without duration skips the clip, which also avoids a division by zero, but it can
        // still pick up or put down the dish.
        if (step.duration > 0) {
            co_await NextFrame{};
            float t = 0;
            while (t < step.duration) {
                t += Time::Delta();
                // Clamping makes the last frame land exactly on the clip's end. With a duration of
                // 0.5 and frames of 0.2, t runs 0.2, 0.4, 0.6 and the share 0.4, 0.8, 1; a
                // backward step plays 0.6, 0.2, 0.
                const float share = Clamp01(t / step.duration);
                if (animator) animator->Play(step.animaionName, 0, step.isForward ? share : 1 - share);
                co_await NextFrame{};
            }
        }
        // The dish belongs to the level, which may have been rebuilt meanwhile: then there is nothing to carry.
        TablewareContainer* dish = container;
        // Only the carrying is skipped; the remaining steps still animate the customer.
        if (!dish) continue;
        Node& dishNode = dish->GetNode();
        // The dish moves only when the flag changes from step to step. Flags of true, true, false
        // pick it up after the first step, keep it through the second and put it back after the
        // third.
        if (!_isHoldingDish && step.selectTablewareContainer) {
            // Parent and local pose are saved before the tray is detached and the dish changes
            // parent, since both are needed to put it back exactly.
            rememberedParent = dishNode.Parent();
            localPosition = dishNode.LocalPosition();
            localRotation = dishNode.LocalRotation();
            localScale = dishNode.LocalScale();
            dish->DetachTray();
            dishNode.SetParent(LeftHand() ? LeftHand() : &GetNode(), true);
            _isHoldingDish = true;
        } else if (_isHoldingDish && !step.selectTablewareContainer) {
            dishNode.SetParent(rememberedParent.Get(), true);
            dishNode.SetLocalPosition(localPosition).SetLocalRotation(localRotation).SetLocalScale(localScale);
            dish->AttachTray();
            _isHoldingDish = false;
        }
    }
    done();
}

// Places the bite halfway through the effect: with a delay of 1 and a duration of 4, the dish is
// consumed after 3 seconds and the particles stop after 5. Without an effect template the dish is
// still consumed on time.
Routine Customer::EatEffectRoutine(Ref<TablewareContainer> container, const EatEffectInfo* info) {
    co_await WaitSeconds{info->delay};
    Ref<Node> effect;
    if (info->effect) {
        Node* parent = eatEffectTransform ? eatEffectTransform.Get() : &GetNode();
        if (Node* made = Instantiate(info->effect, parent)) {
            made->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
            if (auto* particles = made->GetInChildren<ParticleSystem>(true)) {
                // A dish that is already gone casts to null, so the particles play untinted.
                if (const auto* drink = dynamic_cast<const IDrinkContainer*>(container.Get())) {
                    drink->TintParticles(*particles);
                }
                particles->Play();
            }
            // Held by Ref across the waits, so an effect destroyed meanwhile is skipped at the
            // end.
            effect = made;
        }
    }
    co_await WaitSeconds{info->duration * 0.5f};
    if (TablewareContainer* dish = container) dish->Consume();
    co_await WaitSeconds{info->duration * 0.5f};
    if (Node* made = effect) {
        for (ParticleSystem* particles : made->GetAllInChildren<ParticleSystem>(true)) particles->Stop();
        // The node outlives Stop for a while, so particles already in the air can fade out.
        made->DestroyAfter(2);
    }
}

}  // namespace julienne
