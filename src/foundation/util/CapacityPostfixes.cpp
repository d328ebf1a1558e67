/*
 * Scales a number down by thousands and appends the matching postfix; GetCapacity counts such
 * groups for a base of the caller's choice.
 */
#include "foundation/util/CapacityPostfixes.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/util/ArrayExtention.h"

namespace julienne {

std::string CapacityPostfixes::GetStringValue(int value) const {
    if (value == 0) return "0";
    int groups = 0;
    // For 1500000 this counts two groups, which selects postfix entry 1 and the number 1.5.
    for (int rest = value; rest >= 1000; rest /= 1000) ++groups;
    const std::string postfix =
        ArrayExtention::IndexExist(capacityPostfixes, groups - 1) ? capacityPostfixes[groups - 1] : "";
    const float number = static_cast<float>(value) / std::pow(1000.0f, static_cast<float>(groups));
    // At most two decimals, without trailing zeros or a bare point.
    std::string text = fmt::format("{:.2f}", number);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text + postfix;
}

int CapacityPostfixes::GetCapacity(int intValue, int value) {
    if (value == 0) return 0;
    // Dividing by 1 would never reach zero.
    if (value == 1) return intValue;
    if (intValue <= 0) return 0;
    // Starting at -1 leaves the first group out: 1500 in base 1000 goes to 1, then 0, and gives 1.
    int count = -1;
    do {
        intValue /= value;
        ++count;
    } while (intValue > 0);
    return count;
}

}  // namespace julienne
