/*
 * Checks which ingredients clash according to the recipe book, and how recently opened ingredients
 * are kept in the preferences store. An ingredient is first resolved to a category, and a mask
 * over category pairs then decides whether two may go together. Most rules run against a small
 * hand-built book, and one test reads the authored instance. The second fixture needs no book and
 * works on the stored JSON text itself.
 */
#include <gtest/gtest.h>

#include "foundation/prefs/CustomPrefs.h"
#include "restaurant/recipes/LastIngredients.h"
#include "restaurant/recipes/RecipeBook.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using I = IngredientType;
using C = IngredientCategory;

class RecipeBookTest : public EngineTest {
protected:
    /// Fruit goes with nothing but fruit; vegetables with anything but fruit; fish also not with itself.
    static RecipeBook SmallBook() {
        // Built by value for each caller, so a test can rely on exactly these rules, whatever the
        // authored book contains.
        RecipeBook book;
        book.categoriesCompatibilityMask = BoolMask::For<IngredientCategory>();
        for (int a = 0; a < 12; ++a) {
            // Starts at a, so each unordered pair is set once, including a category with itself.
            // For 12 categories that is 12 * 13 / 2 = 78 entries, the size the authored book is
            // checked for below.
            for (int b = a; b < 12; ++b) book.categoriesCompatibilityMask.SetItem(a, b, true);
        }
        // The exceptions must follow the loops, which would otherwise set these pairs back to
        // true.
        book.categoriesCompatibilityMask.SetItem(int(C::Fruit), int(C::Vegetables), false);
        book.categoriesCompatibilityMask.SetItem(int(C::Fruit), int(C::Fish), false);
        book.categoriesCompatibilityMask.SetItem(int(C::Fish), int(C::Fish), false);
        // Banana stands in two lists, and the order decides: found under Fruit it clashes with
        // Tomato, while under Greens, which goes with everything, it would not.
        book.ingredientTypesByCategories = {{C::Fruit, {I::Banana, I::Kiwi}},
                                            {C::Vegetables, {I::Tomato, I::Onion}},
                                            {C::Fish, {I::Fish, I::FishSteak}},
                                            {C::Greens, {I::Banana}}};
        return book;
    }
};

TEST_F(RecipeBookTest, IncompatiblePairsAreDistinctAndOrdered) {
    const RecipeBook book = SmallBook();
    using Pairs = std::vector<RecipeBook::IngredientPair>;
    EXPECT_EQ(book.FindIncompatiblePairs({I::Banana, I::Banana}), Pairs{});
    // Banana meets Fish twice here, once on each side, yet the pair is reported once and in the
    // order of its first appearance. In the longer list below, Kiwi and Banana each clash with
    // Tomato, Fish and FishSteak, and the two fish with each other: 3 + 3 + 1 = 7 pairs.
    EXPECT_EQ(book.FindIncompatiblePairs({I::Banana, I::Fish, I::Banana}), (Pairs{{I::Banana, I::Fish}}));
    // A type without a category stands in no pair; same-category pairs only where the mask says so.
    EXPECT_EQ(book.FindIncompatiblePairs({I::Pie, I::Kiwi, I::Banana, I::Tomato, I::Fish, I::FishSteak}),
              (Pairs{{I::Kiwi, I::Tomato},
                     {I::Kiwi, I::Fish},
                     {I::Kiwi, I::FishSteak},
                     {I::Banana, I::Tomato},
                     {I::Banana, I::Fish},
                     {I::Banana, I::FishSteak},
                     {I::Fish, I::FishSteak}}));
    EXPECT_EQ(RecipeBook::IngredientPair(I::Banana, I::Fish).ToString(), "Banana - Fish");
    // One member in the list is enough; an empty list matches nothing.
    EXPECT_TRUE(RecipeBook::IngredientPair(I::Banana, I::Fish).ContainsAny({I::Pie, I::Fish}));
    EXPECT_FALSE(RecipeBook::IngredientPair(I::Banana, I::Fish).ContainsAny({}));
}

TEST_F(RecipeBookTest, APairTheRecipeAsksForIsNoClash) {
    const RecipeBook book = SmallBook();
    using Pairs = std::vector<RecipeBook::IngredientPair>;
    // The flag marks whether the recipe asks for the ingredient, so Tomato is listed here but not
    // wanted.
    const std::vector<RecipeIngredientInfo> fishWithKiwi = {{I::FishSteak, true}, {I::Kiwi, true}, {I::Tomato, false}};
    // Both asked for: no clash. One asked for and one not, or an unlisted one, still clash.
    EXPECT_EQ(book.FindIncompatiblePairs({I::FishSteak, I::Kiwi}, fishWithKiwi), Pairs{});
    // FishSteak with Kiwi is excused because both are asked for. Banana is not listed and Tomato
    // is listed as false, so their clashes with fish or fruit remain.
    EXPECT_EQ(book.FindIncompatiblePairs({I::FishSteak, I::Kiwi, I::Tomato, I::Banana}, fishWithKiwi),
              (Pairs{{I::FishSteak, I::Banana}, {I::Kiwi, I::Tomato}, {I::Tomato, I::Banana}}));
    EXPECT_EQ(book.FindIncompatiblePairs({I::FishSteak, I::Kiwi}, {{I::FishSteak, true}, {I::Kiwi, false}}),
              (Pairs{{I::FishSteak, I::Kiwi}}));
}

TEST_F(RecipeBookTest, CategoriesFollowStoredOrder) {
    const RecipeBook book = SmallBook();
    EXPECT_EQ(book.TryFindIngredientCategory(I::Banana), C::Fruit);  // the first list that holds it
    EXPECT_EQ(book.TryFindIngredientCategory(I::Pie), std::nullopt);
    // Repeats collapse and Pie, which has no category, is skipped, so five ingredients give two
    // categories in order of first appearance.
    EXPECT_EQ(book.GetCategories({I::Banana, I::Kiwi, I::Banana, I::Pie, I::Onion}),
              (std::vector<IngredientCategory>{C::Fruit, C::Vegetables}));
    // With no categories chosen there is nothing to clash with. Otherwise one bad partner is
    // enough: Vegetables accept Fish, but Fruit in the same list rules it out.
    EXPECT_TRUE(book.AreNewCategoryCompatible({}, C::Fish));
    EXPECT_TRUE(book.AreNewCategoryCompatible({C::Vegetables, C::Greens}, C::Fish));
    EXPECT_FALSE(book.AreNewCategoryCompatible({C::Vegetables, C::Fruit}, C::Fish));
    EXPECT_TRUE(book.AreCategoriesCompatible(C::Fish, C::Vegetables));
}

TEST_F(RecipeBookTest, AuthoredBookCoversEveryCategoryAndDishKind) {
    const RecipeBook& book = RecipeBook::Instance();
    EXPECT_EQ(book.categoriesCompatibilityMask.Length(), 12);
    EXPECT_EQ(book.categoriesCompatibilityMask.Data().size(), 78u);
    EXPECT_EQ(book.ingredientTypesByCategories.size(), 12u);
    for (RecipeResultType kind : {RecipeResultType::HotDish, RecipeResultType::Drink, RecipeResultType::Salad,
                                  RecipeResultType::Pie, RecipeResultType::Waffle}) {
        const RecipeBook::RecipeInfo* info = book.FindRecipeInfo(kind);
        // Both asserts are fatal because the lines after them dereference info and its recipe.
        ASSERT_NE(info, nullptr) << EnumName(kind);
        ASSERT_NE(info->recipe, nullptr) << EnumName(kind);
        EXPECT_GE(info->recipe->IngredientCountInfos().size(), 3u);
        EXPECT_FALSE(info->ingredients.empty());
    }
    // An unknown kind gives a null pointer, not an empty list, so callers have to test the result
    // before using it.
    EXPECT_EQ(book.TryGetIngredients(RecipeResultType::None), nullptr);
    // Salty and sweet do not mix; salads and cheese do.
    EXPECT_FALSE(book.FindIncompatiblePairs({I::Strawberry, I::Fish}).empty());
    EXPECT_TRUE(book.FindIncompatiblePairs({I::Tomato, I::Cucumber, I::Cheese, I::Salad}).empty());
    EXPECT_TRUE(log.TakeErrors().empty());
}

class LastIngredientsTest : public EngineTest {};

TEST_F(LastIngredientsTest, KeepsOpeningOrderInTheStore) {
    EXPECT_TRUE(LastIngredients::GetIngredients().empty());
    LastIngredients::AddIngredient(I::Tomato);
    LastIngredients::AddIngredient(I::Strawberry);
    // Ingredients are stored as numbers, here 5 for Tomato and 10 for Strawberry. Renumbering
    // IngredientType would therefore change the meaning of lists already saved.
    EXPECT_EQ(CustomPrefs::GetString(LastIngredients::LAST_INGREDIENTS_LIST_KEY), R"({"lastIngredients":[5,10]})");
    EXPECT_EQ(LastIngredients::GetIngredients(), (std::vector<IngredientType>{I::Tomato, I::Strawberry}));
    LastIngredients::Clear();
    EXPECT_TRUE(LastIngredients::GetIngredients().empty());
    EXPECT_EQ(CustomPrefs::GetString(LastIngredients::LAST_INGREDIENTS_LIST_KEY, "x"), "");
}

TEST_F(LastIngredientsTest, AnUnreadableStoreDoesNotBlockNewEntries) {
    // Covers text that is no JSON, the right key with a value of the wrong type, and an array
    // where an object is expected.
    for (const char* stored : {"not json", R"({"lastIngredients":"x"})", "[1,2]"}) {
        CustomPrefs::SetString(LastIngredients::LAST_INGREDIENTS_LIST_KEY, stored);
        EXPECT_TRUE(LastIngredients::GetIngredients().empty()) << stored;
        // Adding must replace the unreadable text with a fresh list, so Kiwi ends up as the only
        // entry.
        LastIngredients::AddIngredient(I::Kiwi);
        EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{I::Kiwi}) << stored;
    }
}

}  // namespace
}  // namespace julienne
