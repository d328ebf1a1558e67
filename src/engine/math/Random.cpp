/*
 * Draws repeatable random numbers from a single 64-bit state and shapes them into ranges, points
 * and rotations. Everything goes through NextBits, so the number and order of draws is part of the
 * result: changing either shifts all that follows from the same seed.
 */
#include "engine/math/Random.h"

#include "engine/core/Service.h"

namespace julienne {

void RandomStream::Seed(int seed) { _state = static_cast<std::uint32_t>(seed); }

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated sequences from the first draw on.
std::uint32_t RandomStream::NextBits() {
    // The state only steps by a constant and wraps; the mixing below works on a copy.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

// 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
float RandomStream::Value() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(0xFFFFFF); }

int RandomStream::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Drawn before the test for an empty range, so that this case uses up a draw too.
    const std::int64_t bits = NextBits();
    if (span == 0) return min;
    // With `max` below `min` it counts down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + bits % span : min - bits % -span);
}

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f);
    // Without the root, points would crowd around the centre, as area grows with the square of the
    // radius.
    return Vector2{CosDeg(angle), SinDeg(angle)} * std::sqrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 360.0f);
    const float radius = std::sqrt(Clamp01(1.0f - height * height));
    return {radius * CosDeg(angle), height, radius * SinDeg(angle)};
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion RandomStream::Rotation() {
    // A statement of its own, so that the direction is drawn before the roll.
    const Quaternion aim = Quaternion::LookRotation(OnUnitSphere());
    return aim * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward());
}

RandomStream& Random::Stream() {
    struct Shared : RandomStream {};
    return Service<Shared>();
}

}  // namespace julienne
