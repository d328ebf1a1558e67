#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

namespace julienne {

/// A seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(int seed = 0) { Seed(seed); }

    void Seed(int seed);
    std::uint32_t NextBits();

    /// 0..1, both ends included.
    float Value();
    /// `max` is excluded; `min` when the two are equal. Always one draw.
    int Range(int min, int max);
    /// Both ends included. Always one draw.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state = 0;
};

/// The one generator that game rules share; reseeding it makes what follows repeatable.
class Random {
public:
    static RandomStream& Stream();

    static void Seed(int seed) { Stream().Seed(seed); }
    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    static Vector3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Quaternion Rotation() { return Stream().Rotation(); }
};

}  // namespace julienne
