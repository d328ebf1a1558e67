#pragma once

#include "engine/math/Color.h"

/// The colours of the rooms and of the interface.
namespace julienne::content::Palette {

inline constexpr Color kCream = Color::Hex(0xFFF4E0);
inline constexpr Color kMint = Color::Hex(0x9FE0C8);
inline constexpr Color kSky = Color::Hex(0x8FD0F0);
inline constexpr Color kWood = Color::Hex(0xE0A565);

inline constexpr Color kAction = Color::Hex(0x4CC95B);
inline constexpr Color kVideo = Color::Hex(0x8A63F2);
inline constexpr Color kCoin = Color::Hex(0xFFC531);
inline constexpr Color kGem = Color::Hex(0x35C8F0);
inline constexpr Color kWarning = Color::Hex(0xFF5A4E);

inline constexpr Color kInk = Color::Hex(0x4A3428);
/// For captions of lesser weight.
inline constexpr Color kSoftInk = Color::Hex(0x9A7355);
/// Laid over the game behind a popup.
inline constexpr Color kShade = Color::Hex(0x2E1B4A, 0.68f);

}  // namespace julienne::content::Palette
