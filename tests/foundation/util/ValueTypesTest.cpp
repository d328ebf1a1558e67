/*
 * Pins the edge behaviour of small value types: ranges, Bezier curves, a symmetric bool table and
 * shortened numbers. Much of it concerns rounding, clamping and which ends count as inside. The
 * BoolMask tests use the EngineTest fixture, whose log lets them count the errors that bad calls
 * report.
 */
#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/serialization/Json.h"
#include "foundation/util/Bezier.h"
#include "foundation/util/BoolMask.h"
#include "foundation/util/CapacityPostfixes.h"
#include "foundation/util/MinMax.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::HasSubstr;

TEST(ValueTypesTest, RangesInterpolateAndDraw) {
    const MinMaxFloat floats{1, 2};
    // The factor is clamped to 0..1, so 1.5 gives the maximum and -1 the minimum.
    EXPECT_EQ(floats.Lerp(1.5f), 2);
    EXPECT_EQ(floats.Lerp(-1), 1);
    EXPECT_TRUE(floats.ContainsValue(1));
    EXPECT_TRUE(floats.ContainsValue(2));
    // Comparisons with NaN are false, so a check written as "not below and not above" would let it
    // through.
    EXPECT_FALSE(floats.ContainsValue(std::nanf("")));
    EXPECT_EQ(floats.Clamp(5), 2);
    // 0.55 of 10 is 5.5, and the fraction is dropped.
    EXPECT_EQ((MinMaxInt{0, 10}).Lerp(0.55f), 5);

    Random::Seed(1);
    // The integer maximum is excluded, so {2, 5} draws 2 to 4, yet equal ends still return their
    // value.
    for (int i = 0; i < 200; ++i) EXPECT_LT((MinMaxInt{2, 5}).Random(), 5);
    EXPECT_EQ((MinMaxInt{3, 3}).Random(), 3);
    EXPECT_EQ((MinMaxFloat{3, 3}).Random(), 3);

    const MinMaxVector3 vectors{{0, 0, 0}, {1, 2, 3}};
    Random::Seed(8);
    const Vector3 drawn = vectors.Random();
    // Reseeding replays the sequence, which shows that x is drawn before y. Another order would
    // change what a seed produces.
    Random::Seed(8);
    EXPECT_FLOAT_EQ(drawn.x, Random::Range(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(drawn.y, Random::Range(0.0f, 2.0f));

    const MinMaxIntCurveValue stepped{0, 100, 25, Curve::Linear()};
    // 0.9 of 100 is 90, which goes down to the step at 75, although 100 is nearer. A step of 0
    // turns stepping off.
    EXPECT_EQ(stepped.Lerp(0.9f), 75);
    EXPECT_EQ((MinMaxIntCurveValue{0, 100, 0, Curve::Linear()}).Lerp(0.9f), 90);
    EXPECT_EQ((MinMaxColor32{{0, 0, 0, 0}, {255, 255, 255, 255}}).Lerp(0.5f), Color32(127, 127, 127, 127));
}

TEST(ValueTypesTest, RangesReadTheirAuthoredForm) {
    const std::optional<MinMaxFloat> read = Json::Parse<MinMaxFloat>(R"({"min": 0.5, "max": 4})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->max, 4);
    EXPECT_EQ(Json::Write(MinMaxInt{1, 3}), R"({"min":1,"max":3})");
}

TEST(ValueTypesTest, BezierCurves) {
    const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 1.5f), p3);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, -1), p0);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 1.5f), p2);
    // The slope at the start is 3 * (p1 - p0) = 3 * (1, 2, 0).
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0), Vector3(3, 6, 0));
    const float straight =
        Bezier::GetBezierLength({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, Bezier::LENGTH_CALCULATION_EPSILON);
    EXPECT_NEAR(straight, 3, Bezier::LENGTH_CALCULATION_EPSILON);
    const float curved = Bezier::GetBezierLength(p0, p1, p2, p3, 0.001f);
    // This 1000 is an int where the other calls pass a float precision. As a precision it would
    // exceed the 4 units between the ends and give just that chord.
    EXPECT_NEAR(curved, Bezier::GetBezierLength(p0, p1, p2, p3, 1000), 0.01f);
    EXPECT_GT(curved, 4);
    // Ends within the precision give the chord, however long the loop.
    EXPECT_EQ(Bezier::GetBezierLength(p0, {5, 5, 0}, {-5, 5, 0}, {0.05f, 0, 0}, 0.1f), 0.05f);
}

class BoolMaskTest : public EngineTest {};

TEST_F(BoolMaskTest, CellsAreSharedAcrossTheDiagonal) {
    BoolMask mask(4);
    EXPECT_EQ(mask.Data().size(), 10u);
    // A side of 4 stores 4 * 5 / 2 = 10 cells. Row 0 takes indices 0 to 3 and row 1 starts at its
    // diagonal cell with 4, so (3, 1) lands on 4 + 2 = 6.
    EXPECT_EQ(BoolMask::GetArrayIndex(3, 1, 4), 6);
    EXPECT_EQ(BoolMask::GetArrayIndex(1, 3, 4), 6);
    mask.SetItem(3, 1, true);
    EXPECT_TRUE(mask.Item(1, 3));
    EXPECT_TRUE(mask.Data()[6]);

    EXPECT_FALSE(mask.Item(4, 0));
    EXPECT_FALSE(mask.Item(0, 4));
    mask.SetItem(-1, 0, true);
    mask.SetLength(-2);
    const std::vector<std::string> errors = log.TakeErrors();
    // Two reads, one write and one resize are refused with an error apiece, and the mask keeps its
    // length.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], HasSubstr("x"));
    EXPECT_THAT(errors[1], HasSubstr("y"));
    EXPECT_THAT(errors[3], HasSubstr("Length"));
    EXPECT_EQ(mask.Length(), 4);
}

TEST_F(BoolMaskTest, ResizingThroughTheLengthKeepsCells) {
    BoolMask mask(2);
    mask.SetItem(0, 0, true);
    mask.SetItem(0, 1, true);
    mask.SetItem(1, 1, true);
    // Indices depend on the length: (1, 1) is stored at 2 for length 2 but at 3 for length 3.
    // Cells must therefore be moved one by one, not copied as a block.
    mask.SetLength(3);
    EXPECT_TRUE(mask.Item(0, 0) && mask.Item(0, 1) && mask.Item(1, 1));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(mask.Item(i, 2));

    mask.SetItem(2, 2, true);
    mask.SetItem(0, 2, true);
    mask.SetLength(2);
    EXPECT_EQ(mask.Data().size(), 3u);
    EXPECT_TRUE(mask.Item(0, 0) && mask.Item(0, 1) && mask.Item(1, 1));

    BoolMask grown(2);
    grown.Resize(3, true, true);
    EXPECT_TRUE(grown.Item(2, 2));
    EXPECT_FALSE(grown.Item(0, 0));

    // A stored table that does not fit its length is refused.
    BoolMask read;
    // Length 3 needs 6 cells and the text holds 2.
    const JsonResult result = Json::Read(R"({"length": 3, "data": [true, false]})", read);
    EXPECT_FALSE(result);
    EXPECT_EQ(read.Length(), 0);
}

TEST(ValueTypesTest, LargeNumbersGetPostfixes) {
    CapacityPostfixes postfixes{{"K", "M"}};
    struct Case {
        int value;
        const char* text;
    };
    // The postfix is chosen before rounding, so 999,999 is 999.999 thousand and prints as 1000K.
    // Negative numbers are not shortened.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1500, "1.5K"}, Case{1'234'567, "1.23M"},
                          Case{999'999, "1000K"}, Case{-1500, "-1500"}, Case{2'000'000'000, "2"}}) {
        EXPECT_EQ(postfixes.GetStringValue(c.value), c.text) << c.value;
    }
    EXPECT_EQ(CapacityPostfixes::GetCapacity(999, 1000), 0);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(1500, 1000), 1);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(2'000'000, 1000), 2);
}

}  // namespace
}  // namespace julienne
