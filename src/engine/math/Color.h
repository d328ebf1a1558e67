/*
 * Two colour forms and the way between them: floats for arithmetic and blending, bytes for
 * storage. The float operators don't clamp, so a sum or difference may leave 0..1 and stays there
 * until the conversion to bytes cuts it off. That conversion is implicit, while the way back has
 * to be asked for by name.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace julienne {

/// A colour as it appears on screen, 0..1 a channel, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than `&`, so a channel is moved down first and masked after.
        // 0xFF8000 gives 255, 128 and 0, which become 1, about 0.502 and 0; bits above the lowest
        // 24 are dropped.
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is added as well: two opaque colours sum to an alpha of 2.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Scales alpha too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

/// A colour of a byte a channel, as vertices and textures store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Not explicit, so a Color can be passed wherever a Color32 is expected.
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // NaN fails the comparison and becomes 0 instead of reaching the cast. Adding 0.5 rounds
        // to the nearest byte: 0.5 gives 128, and 1 gives 255.5, which is cut to 255.
        return channel > 0.0f ? static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f) : 0;
    }
};

}  // namespace julienne
