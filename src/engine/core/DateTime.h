#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace julienne {

/// A calendar time: ticks of 100 ns since the start of the year 1, and whether it is universal or local time.
struct DateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    /// The largest tick count, the last moment of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// The platform's clock.
    static DateTime Now();

    /// One signed 64-bit number: the ticks in the low 62 bits, the kind in the top two.
    std::int64_t ToBinary() const;
    /// Null for a number whose ticks lie beyond `kMaxTicks` or whose kind is unknown.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    /// `ToBinary` in decimal, as stored texts hold it.
    std::string ToText() const;
    /// Null for anything but a whole decimal number that `FromBinary` accepts.
    static std::optional<DateTime> FromText(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

}  // namespace julienne
