/*
 * Packs a time and its kind into one signed number and back, with the text form built on the
 * binary one. Reading checks the range and the kind, so damaged input comes back as null.
 */
#include "engine/core/DateTime.h"

#include <charconv>

#include "engine/platform/Platform.h"

namespace julienne {

namespace {
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
}

DateTime DateTime::Now() { return {Platform::Current().DateTicks(), Kind::Local}; }

std::int64_t DateTime::ToBinary() const {
    // Local sets the top bit, so local times become negative numbers. Reading shifts an unsigned
    // value for that reason: a signed shift would smear the sign into the kind.
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTicksMask) | static_cast<std::uint64_t>(kind)
                                                                                      << 62;
    return static_cast<std::int64_t>(bits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    const auto kind = static_cast<std::uint8_t>(bits >> 62);
    if (ticks > kMaxTicks || kind > static_cast<std::uint8_t>(Kind::Local)) return std::nullopt;
    return DateTime{ticks, static_cast<Kind>(kind)};
}

std::string DateTime::ToText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The end must be reached too, or "12x" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return FromBinary(binary);
}

}  // namespace julienne
