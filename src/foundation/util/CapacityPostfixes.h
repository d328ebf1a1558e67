#pragma once

#include <string>
#include <vector>

namespace julienne {

/// Shortens large numbers with a postfix per group of thousands: entry 0 for thousands, 1 for millions, and so on.
class CapacityPostfixes {
public:
    static constexpr const char* FORMATED_STRING = "{0:##.##}{1}";

    /// "1.5K" for 1500 with "K" as the first postfix; at most two decimals, no trailing zeros. Numbers below 1000,
    /// and all negative ones, stay whole and get none.
    std::string GetStringValue(int value) const;
    /// The number of thousands groups above the first, in base `value`: 999 gives 0, 1500 gives 1.
    static int GetCapacity(int intValue, int value);

    std::vector<std::string> capacityPostfixes;
};

}  // namespace julienne
