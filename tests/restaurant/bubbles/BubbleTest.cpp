/*
 * Checks the order, feedback, reaction and comment bubbles by building each from its registered
 * template and reading back its icons, widths, active flags and tween states. A test fills a
 * bubble with Init or Initialize, starts it with Show or ShowIngredient where animation matters,
 * then lets game time pass before it looks at a tween. Most tests call Init or Initialize again on
 * the same bubble, so later expectations depend on what the earlier calls left behind. The two
 * rating classes stand in for finished stages and let a test set the ingredient lists directly.
 */
#include <gmock/gmock.h>

#include <set>
#include "content/customers/BubbleTemplates.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/rating/LevelStageRating.h"
#include "restaurant/bubbles/FeedbackRatings.h"
#include "restaurant/bubbles/RecipeCommentEmoji.h"
#include "restaurant/bubbles/RecipeEmoji.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"
#include "restaurant/bubbles/RecipeFeedbackEmoji.h"
#include "restaurant/customers/CustomerFakes.h"
#include "restaurant/customers/CustomerReactionIcon.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing_customers::FakeRecipe;

// Carries both the plain stage rating, which is what the bubble is handed, and the fridge
// interface that holds the ingredient lists. The getters return references to the public vectors,
// so assigning a vector before Initialize is enough to change what the bubble reads.
class FridgeRating : public LevelStageRating, public IFridgeFeedbackRating {
public:
    FridgeRating() : LevelStageRating(LevelStageType::Fridge) {}
    const std::vector<IngredientPairTypes>& IncompatiblePairs() const override { return pairs; }
    const std::vector<IngredientType>& MissedIngredients() const override { return missed; }
    const std::vector<IngredientType>& IncorrectIngredients() const override { return incorrect; }
    std::vector<IngredientPairTypes> pairs;
    std::vector<IngredientType> missed, incorrect;
};

// Offers pairs only, through the decoration interface; it is no fridge rating, so it exercises a
// different source of pairs.
class DecorationRating : public LevelStageRating, public IDecorationFeedbackRating {
public:
    DecorationRating() : LevelStageRating(LevelStageType::HotDishDecoration) {}
    const std::vector<IngredientPairTypes>& IncompatiblePairs() const override { return pairs; }
    std::vector<IngredientPairTypes> pairs;
};

class BubbleTest : public EngineTest {
protected:
    // Templates are looked up by name in Make, so they have to be registered before a test body
    // runs.
    void SetUp() override { content::RegisterBubbles(); }

    template <class T>
    T* Make(const std::string& name) {
        T* bubble = Instantiate<T>(Template::Named(name));
        // ASSERT_NE cannot be used in a function that returns a value, so a null is recorded as a
        // failure and still returned.
        EXPECT_NE(bubble, nullptr);
        return bubble;
    }

    // Keeps the order of the icons and includes those of type None, so expectations must list the
    // None entries too.
    static std::vector<IngredientType> Types(const EmojiIcons& icons) {
        std::vector<IngredientType> types;
        for (const auto& icon : icons.ingredients) types.push_back(icon->CurrentIngredientType());
        return types;
    }
    // True only once the mark's tween has reached its end. A mark still animating reads as not
    // forbidden, so let time pass after Show before asking.
    static bool Forbidden(const RecipeEmojiIngredient& icon) {
        return icon.forbiddenShowAnimation->CurrentState() == MTweenState::EndState;
    }
};

TEST_F(BubbleTest, TheOrderBubbleListsTheRecipesIngredientsAndMarksTheOnesToAvoid) {
    auto* bubble = Make<RecipeEmoji>(content::kOrderBubbleTemplate);
    const FakeRecipe salad("Salad", {{IngredientType::Tomato, true},
                                     {IngredientType::Onion, false},
                                     {IngredientType::Cucumber, true},
                                     {IngredientType::Salad, true}});
    bubble->Init(salad, salad.IngredientInfos());
    bool shown = false;
    bubble->Show([&] { shown = true; });
    ASSERT_TRUE(WaitUntil([&] { return shown; }, 3));
    // The callback tells that the bubble is shown; the extra second gives the forbidden marks time
    // to reach the end state that Forbidden looks for.
    Wait(1);
    EXPECT_THAT(Types(bubble->icons), ElementsAre(IngredientType::Tomato, IngredientType::Onion,
                                                  IngredientType::Cucumber, IngredientType::Salad));
    std::vector<bool> marks;
    for (const auto& icon : bubble->icons.ingredients) marks.push_back(Forbidden(*icon));
    EXPECT_THAT(marks, ElementsAre(false, true, false, false));
    EXPECT_FLOAT_EQ(bubble->ingredientsView->Width(), 420);
    EXPECT_EQ(bubble->recipeName->GetText(), "Salad");

    // The cases share the bubble filled above and run in order: the 420 expected for no lines is
    // the width left by the salad, so that case must come first.
    struct Case {
        std::vector<RecipeIngredientInfo> lines;
        bool rowActive;
        // One icon gives 210 and the salad's four gave 210 + 3 * 70 = 420, so a step is 70. Pie
        // has no icon, which gives 210 - 70 = 140.
        float width;
    };
    // No lines: the row goes and keeps its width. A line without an icon: the row stays, one step narrower.
    for (const Case& c : {Case{{}, false, 420}, Case{{{IngredientType::Pie, true}}, true, 140},
                          Case{{{IngredientType::Banana, true}}, true, 210}}) {
        const FakeRecipe recipe("Other", c.lines);
        bubble->Init(recipe, recipe.IngredientInfos());
        EXPECT_EQ(bubble->ingredientsView->GetNode().ActiveSelf(), c.rowActive);
        EXPECT_FLOAT_EQ(bubble->ingredientsView->Width(), c.width);
    }
}

TEST_F(BubbleTest, AFeedbackBubbleShowsWhatWentWrong) {
    auto* bubble = Make<RecipeFeedbackEmoji>(content::kFeedbackBubbleTemplate);
    FridgeRating fridge;
    fridge.pairs = {{IngredientType::Fish, IngredientType::Strawberry}};
    fridge.incorrect = {IngredientType::Onion, IngredientType::Banana};

    bubble->Initialize(LevelStageNegativeRatingType::IncompatiblePairs, fridge);
    // A pair takes three entries, with a None between the two ingredients that clash.
    EXPECT_THAT(Types(bubble->icons),
                ElementsAre(IngredientType::Fish, IngredientType::None, IngredientType::Strawberry));
    EXPECT_FLOAT_EQ(bubble->ingredientsView->Width(), 292);

    bubble->Initialize(LevelStageNegativeRatingType::IncorrectIngredients, fridge);
    bubble->Show({});
    Wait(1.5f);
    std::vector<bool> marks;
    for (const auto& icon : bubble->icons.ingredients) marks.push_back(Forbidden(*icon));
    // Two wrong ingredients make three entries. The last bears no mark, and the pair's icons from
    // the call before are gone.
    EXPECT_THAT(marks, ElementsAre(true, true, false));

    // A mark without icons hides the bubble; the next show brings it back empty at the default width.
    bubble->Initialize(LevelStageNegativeRatingType::Cutting, fridge);
    EXPECT_FALSE(bubble->GetNode().ActiveSelf());
    EXPECT_THAT(bubble->icons.ingredients, SizeIs(0));
    bubble->Show({});
    EXPECT_TRUE(bubble->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->ingredientsView->Width(), 222);

    // A fridge mark on another stage's rating adds nothing and leaves the bubble as it is.
    LevelStageRating plain(LevelStageType::CuttingBoardStage);
    // This list belongs to LevelStageRating itself, so a plain rating can supply it, while missed
    // ingredients need the fridge interface.
    plain.UnsuitableIngredients = {IngredientType::Tomato};
    bubble->Initialize(LevelStageNegativeRatingType::MissedIngredients, plain);
    EXPECT_TRUE(bubble->GetNode().ActiveSelf());
    EXPECT_THAT(bubble->icons.ingredients, SizeIs(0));
    bubble->Initialize(LevelStageNegativeRatingType::UnsuitableSaladIngredient, plain);
    // A single ingredient is followed by a None entry, unlike a pair, where None stands in the
    // middle.
    EXPECT_THAT(Types(bubble->icons), ElementsAre(IngredientType::Tomato, IngredientType::None));

    // A clashing sauce and topping of a decorated dish both show.
    DecorationRating decoration;
    decoration.pairs = {{IngredientType::Ketchup, IngredientType::ChocoChip}};
    bubble->Initialize(LevelStageNegativeRatingType::IncompatibleFoodDecoration, decoration);
    EXPECT_THAT(Types(bubble->icons),
                ElementsAre(IngredientType::Ketchup, IngredientType::None, IngredientType::ChocoChip));
}

TEST_F(BubbleTest, APooledIconComesBackCleanAndDeaf) {
    auto* bubble = Make<RecipeEmoji>(content::kOrderBubbleTemplate);
    const FakeRecipe first("First", {{IngredientType::Tomato, true}});
    bubble->Init(first, first.IngredientInfos());
    // Holds on to the icon itself, because the second Init empties and refills the list it came
    // from.
    Ref<RecipeEmojiIngredient> icon = bubble->icons.ingredients[0].Get();
    // Collected on the fridge's ribbon: the ready mark shows.
    icon->ShowReadyIndicator();
    Wait(0.5f);
    ASSERT_EQ(icon->readyAnimation->CurrentState(), MTweenState::EndState);
    // Its show is scheduled, then it goes back to the pool before the timer fires.
    icon->ShowIngredient(0.3f, false);
    EXPECT_EQ(icon->PendingTimers(), 1);
    const FakeRecipe second("Second", {{IngredientType::Onion, true}});
    bubble->Init(second, second.IngredientInfos());
    // The checks below only mean something if the pool handed back this very icon, hence an
    // assert.
    ASSERT_EQ(bubble->icons.ingredients[0].Get(), icon.Get());  // the same icon, from the pool
    EXPECT_EQ(icon->PendingTimers(), 0);
    EXPECT_EQ(icon->readyAnimation->CurrentState(), MTweenState::BeginState);
    // Twice the 0.3 delay: a timer that survived the pool would have fired by now, with 0.3 left
    // for the show animation to run.
    Wait(0.6f);
    EXPECT_NE(icon->showAnimation->CurrentState(), MTweenState::EndState);
}

TEST_F(BubbleTest, ALoadingIconAppearsAsItsIndicatorGoes) {
    auto* bubble = Make<RecipeEmoji>(content::kOrderBubbleTemplate);
    RecipeEmojiIngredient* icon = bubble->icons.CreateIngredient(IngredientType::Kiwi, nullptr, true, true);
    ASSERT_NE(icon, nullptr);
    icon->ShowIngredient(0, false);
    // The indicator spins in for a second, stays a second, then gives way to the icon.
    Wait(1.3f);
    EXPECT_EQ(icon->loadShowAnimation->CurrentState(), MTweenState::EndState);
    EXPECT_EQ(icon->showAnimation->CurrentState(), MTweenState::BeginState);
    // 2.4 seconds in total, past the indicator's two, which leaves 0.4 for it to hide and the icon
    // to show.
    Wait(1.1f);
    EXPECT_EQ(icon->showAnimation->CurrentState(), MTweenState::EndState);
    EXPECT_EQ(icon->loadHideAnimation->CurrentState(), MTweenState::EndState);
}

TEST_F(BubbleTest, AReactionIconShowsItsFace) {
    auto* icon = Make<CustomerReactionIcon>(content::kReactionIconTemplate);
    icon->Initialize(CustomerReactionType::VerySad);
    const SpritePtr shocked = icon->iconImage->GetSprite();
    // Ties the test to the order of iconDatas: the entry at index 3 must be the one for VerySad.
    EXPECT_EQ(shocked, icon->iconDatas[3].iconSprite);
    icon->Initialize(CustomerReactionType::None);  // no entry: the face stays
    EXPECT_EQ(icon->iconImage->GetSprite(), shocked);
    icon->Show();
    Wait(0.5f);
    EXPECT_EQ(icon->showAnimation->CurrentState(), MTweenState::EndState);
}

TEST_F(BubbleTest, ACommentIsDrawnFromItsReactionsTexts) {
    auto* bubble = Make<RecipeCommentEmoji>(content::kCommentBubbleTemplate);
    std::set<std::string> seen;
    // Enough draws to meet every text: if the three are equally likely, the chance of missing one
    // is about 3 * (2/3)^60, below one in ten billion.
    for (int i = 0; i < 60; ++i) {
        bubble->Initialize(CustomerReactionType::Sad);
        int active = 0;
        for (const auto& info : bubble->commentInfos) {
            if (!info.commentLabel->GetNode().ActiveSelf()) continue;
            ++active;
            EXPECT_EQ(info.customerReactionType, CustomerReactionType::Sad);
            seen.insert(info.commentLabel->GetText());
        }
        // Each Initialize must also hide the label of the draw before, or two would be active.
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(seen.size(), 3u);
    bubble->Initialize(CustomerReactionType::None);
    // The last Sad draw left a label active, so a reaction without texts has to clear it.
    for (const auto& info : bubble->commentInfos) EXPECT_FALSE(info.commentLabel->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace julienne
