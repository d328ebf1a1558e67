#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Layers.h"

namespace julienne {

/// A value drawn anew for each particle.
struct FloatRange {
    float min = 0, max = 0;

    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}
};

/// Where particles start and which way they go, in the node's space.
enum class EmitterShape {
    /// From a disc in the xz plane, up to `spread` degrees from up.
    Cone,
    /// From inside a ball, outwards.
    Sphere,
    /// From a circle in the xz plane, outwards and `spread` degrees upwards.
    Ring,
    /// From a circle in the xy plane, outwards: a ring that faces the viewer in the interface.
    Halo,
    /// From inside `boxSize`, up to `spread` degrees from up.
    Box,
};

enum class ParticleLook {
    /// A square that faces the camera.
    Billboard,
    /// The same, drawn out along its velocity.
    Stretched,
    /// A square that lies in the node's xz plane.
    Flat,
    /// `mesh`, tumbling.
    Mesh,
};

/// A number of particles at once, at a time within each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// The authored side of a particle system. Lengths are in the node's units, so scaling the node scales the effect.
struct ParticleSettings {
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Particles move with the node instead of being left behind in the world.
    bool localSpace = false;
    int maxParticles = 200;

    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float spread = 25;
    Vector3 boxSize = Vector3::One();

    FloatRange lifetime = 1;
    FloatRange speed = 5;
    FloatRange size = 1;
    /// Degrees, and degrees a second.
    FloatRange angle = 0;
    FloatRange spin = 0;
    /// Each particle takes one of them.
    std::vector<Color> colors = {Color::White()};

    /// Along the world's axes.
    Vector3 gravity;
    /// The share of its speed that a particle loses a second.
    float drag = 0;
    /// The acceleration of a slow, wandering sway.
    float sway = 0;

    /// Factors over a particle's life, 0..1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    /// Factors at even steps over a particle's life; none leaves the colour alone.
    std::vector<Color> colorOverLife;

    ParticleLook look = ParticleLook::Billboard;
    /// For `Stretched`: the extra length, in seconds of travel.
    float stretch = 0.04f;
    MeshPtr mesh;

    /// Particles in world space hit the colliders of these layers.
    LayerMask collisionMask = 0;
    /// The share of its speed that a particle keeps after a hit; at 0 it dies.
    float bounce = 0;
};

}  // namespace julienne
