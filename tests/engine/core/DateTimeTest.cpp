/*
 * Checks that a date survives packing into one signed number and writing as text, and that text
 * holding no valid date gives no value.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace julienne {
namespace {

TEST(DateTimeTest, TheBinaryFormKeepsTicksAndKind) {
    for (const DateTime date :
         {DateTime{}, DateTime{638'712'864'000'000'000, DateTime::Kind::Utc},
          DateTime{DateTime::kMaxTicks, DateTime::Kind::Local}, DateTime{1, DateTime::Kind::Unspecified}}) {
        EXPECT_EQ(DateTime::FromBinary(date.ToBinary()), date);
        EXPECT_EQ(DateTime::FromText(date.ToText()), date);
    }
    // The Local kind turns the packed number negative even at 5 ticks, so a minus sign is no mark
    // of a bad value.
    EXPECT_LT((DateTime{5, DateTime::Kind::Local}.ToBinary()), 0);
}

TEST(DateTimeTest, TextThatIsNoDateIsRefused) {
    for (const char* text : {"", "abc", "12x", "+5", " 5", "1.5", "99999999999999999999",
                             // ticks beyond the year 9999, and the unused fourth kind
                             "4611686018427387903", "-1"}) {
        EXPECT_EQ(DateTime::FromText(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace julienne
