/*
 * Simulates particles and turns them into a single mesh. Each frame OnLateUpdate passes the time
 * step to Simulate, which moves and collides the live particles, drops the expired ones, lets
 * RunEmission spawn new ones and then raises the collision events; Collect builds the mesh from
 * what is left. Play, Stop, Clear and IsAlive act on the whole Family, while Emit and Simulate act
 * on one system. Positions and velocities are in world space, or in the node's space under
 * `settings.localSpace`, and the steps that read them branch on that flag, so changing it while
 * particles live reinterprets them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleColliders.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

/// Below this a cycle counts as this long, so that a zero duration cannot stall the emission loop.
constexpr float kShortestCycleSeconds = 0.001f;
/// How far above a collider a bouncing particle is put back, in world units.
constexpr float kBounceLift = 0.02f;
/// How far behind a particle its collision query starts, in world units. A particle that rests on a collider, or has
/// sunk a little into it, still finds it; physics engines miss rays that start within a shape's margin.
constexpr float kCastLead = 0.1f;

/// Seeds for the systems' own random streams, so that a run repeats exactly.
struct ParticleSeeds {
    // Counts up by one for each system created, so which stream a system gets depends on the order
    // of creation.
    int next = 0x5eed;
};

/// The standard look of a particle: a soft, round drop, a little brighter towards its upper left as if lit.
struct ParticleLooks {
    MaterialPtr drop = [] {
        // Cloned so that setting the texture leaves the shared flat material as it was.
        MaterialPtr material = StandardMaterials::Flat()->Clone();
        material->SetTexture(
            "_MainTex", Texture::Paint(64, 64, [](Vector2 uv) {
                // Moves the origin to the middle of the texture, with -1..1 across it, so that
                // Magnitude is the distance from the centre.
                const Vector2 offset = uv * 2.0f - Vector2::One();
                // Opaque out to 0.72 of the half width, then fading to nothing at 1, which leaves
                // the corners of the square transparent.
                const float edge = 1 - SmoothStep(0.72f, 1.0f, offset.Magnitude());
                const float shine = 0.82f + 0.18f * (1 - SmoothStep(0.0f, 0.9f, Distance(offset, {-0.35f, 0.35f})));
                return Color(shine, shine, shine, edge);
            }));
        return material;
    }();
};

/// A colour that effects share with liquids: it tints every particle, alpha included, on top of the material.
const PropertyId& TintColor() {
    static const PropertyId id("_TintColor");
    return id;
}

// One factor for lengths that cannot stretch by axis, such as a particle's size. Absolute values
// keep a mirrored node from giving a negative size: a scale of (2, -2, 5) gives 3.
float AverageScale(Vector3 scale) { return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3; }

/// A direction within `degrees` of up, evenly over the cap of the sphere.
Vector3 InCone(RandomStream& random, float degrees) {
    // Equal steps in height cut equal areas from a sphere, so drawing the cosine evenly spreads
    // directions evenly; drawing the angle evenly would crowd them around up.
    const float cosine = LerpUnclamped(1.0f, CosDeg(Clamp(degrees, 0.0f, 180.0f)), random.Value());
    // Rounding can push the square of the cosine past 1; the max keeps the root from becoming NaN.
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    const float turn = random.Range(0.0f, 360.0f);
    return {sine * CosDeg(turn), cosine, sine * SinDeg(turn)};
}

// Blends between evenly spaced keys. With three colours, a life of 0.75 lands at 1.5, halfway
// between the second and the third.
Color OverLife(const std::vector<Color>& colors, float life) {
    if (colors.empty()) return Color::White();
    if (colors.size() == 1) return colors.front();
    const float at = Clamp01(life) * static_cast<float>(colors.size() - 1);
    // At the end of life `at` equals the last index; holding the index one below it keeps `index +
    // 1` in range and blends fully to the last colour.
    const int index = std::min(static_cast<int>(at), static_cast<int>(colors.size()) - 2);
    return LerpUnclamped(colors[index], colors[index + 1], at - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        // A system that is already emitting keeps its place in the cycle. One that was stopped
        // starts afresh, even while its old particles still live.
        if (system->GetNode().ActiveInHierarchy() && !system->_emitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) {
        system->_particles.clear();
        system->_collisions.clear();
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(
        Family(), [](const ParticleSystem* system) { return system->_emitting || !system->_particles.empty(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

// Never changes the number of particles. Writing an age at or past the lifetime makes the next
// Simulate with a positive step remove that particle.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    const size_t count = std::min(particles.size(), _particles.size());
    std::copy_n(particles.begin(), count, _particles.begin());
}

// The hits stay readable until the next Simulate, Clear or OnDisable, so an `onCollision` handler
// can call this for details of the hits.
int ParticleSystem::GetCollisionEvents(const Node& other, std::vector<ParticleCollision>& collisions) const {
    collisions.clear();
    for (const ParticleCollision& collision : _collisions) {
        if (collision.other.Get() == &other) collisions.push_back(collision);
    }
    return static_cast<int>(collisions.size());
}

void ParticleSystem::Simulate(float seconds) {
    // Cleared even when no time passes, so that a paused frame does not report the previous
    // frame's hits again.
    _collisions.clear();
    if (seconds > 0) {
        const Node& node = GetNode();
        // In local space particles live in the node's units, where gravity keeps its length but turns with the node.
        const float scale = settings.localSpace ? 1.0f : AverageScale(node.WorldScale());
        const Vector3 gravity =
            settings.localSpace ? node.InverseTransformDirection(settings.gravity) : settings.gravity * scale;
        for (Particle& particle : _particles) {
            // Kept from before the move, because Collide tests the whole segment travelled;
            // testing the end point alone would let fast particles skip through thin colliders.
            const Vector3 from = particle.position;
            Move(particle, gravity, scale, seconds);
            Collide(particle, from);
        }
        // Comes before the emission so that the places of dead particles count as free under
        // `maxParticles` in the same frame.
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        if (_emitting) RunEmission(seconds);
    }
    ReportCollisions();
}

// Leaves live particles alone, so a restarted effect overlaps with the remains of its last run.
void ParticleSystem::Begin() {
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleSystem::RunEmission(float seconds) {
    const float duration = std::max(settings.duration, kShortestCycleSeconds);
    float remaining = seconds;
    while (_emitting && remaining > 0) {
        // Either the rest of the frame fits in this cycle, or the cycle ends within it; so the loop always ends.
        const float rest = std::max(duration - _time, 0.0f);
        // With a duration of 1, `_time` at 0.9 and a frame of 0.25, the first pass takes 0.1 and
        // ends the cycle; a looping system then takes the other 0.15 from time 0.
        const bool endsCycle = remaining >= rest;
        const float step = endsCycle ? rest : remaining;
        // Particles that were due earlier in the frame have moved on by the frame's end.
        const float stepEnd = remaining - step;
        if (settings.rate > 0) {
            _owed += settings.rate * step;
            // What remains in `_owed` after each subtraction tells how long ago that particle was
            // due. At a rate of 100 and a single step of 0.025, 2.5 are owed: the first spawns
            // with age 0.015, the second with 0.005, and 0.5 carries over to the next step.
            while (_owed >= 1) {
                _owed -= 1;
                Spawn(stepEnd + _owed / settings.rate);
            }
        }
        for (const ParticleBurst& burst : settings.bursts) {
            // The start is included and the end is not, so a burst on the border between two steps
            // fires once. A burst at time 0 fires as the cycle starts; one at or past the duration
            // does not fire.
            if (burst.time >= _time && burst.time < _time + step) {
                // In the case of the 0.25 frame above, a burst at 0.95 gets 0.15 + (0.9 + 0.1 -
                // 0.95) = 0.2 seconds of age.
                const float age = stepEnd + (_time + step - burst.time);
                for (int i = 0; i < burst.count; ++i) Spawn(age);
            }
        }
        remaining = stepEnd;
        if (!endsCycle) {
            _time += step;
        } else if (settings.loop) {
            _time = 0;
        } else {
            _time = duration;
            _emitting = false;
        }
    }
}

// Builds a particle in the node's space, converts it to world space if needed, then moves it ahead
// by `age`. The values come from `_random` in a fixed sequence, so adding, removing or reordering
// draws changes the outcome of repeated runs.
void ParticleSystem::Spawn(float age) {
    // A particle that finds no room is dropped, not postponed: RunEmission has already taken it
    // off `_owed`.
    if (ParticleCount() >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    RandomStream& random = _random;

    // Where and which way, in the node's space.
    Vector3 position, direction;
    switch (s.shape) {
        case EmitterShape::Cone: {
            const Vector2 disc = random.InsideUnitCircle() * s.radius;
            position = {disc.x, 0, disc.y};
            direction = InCone(random, s.spread);
            break;
        }
        case EmitterShape::Sphere:
            direction = random.OnUnitSphere();
            // The distance is drawn evenly, not the volume, so particles start more densely near
            // the centre.
            position = direction * (s.radius * random.Value());
            break;
        case EmitterShape::Ring: {
            const float turn = random.Range(0.0f, 360.0f);
            const float rise = random.Range(0.0f, s.spread);
            position = Vector3{CosDeg(turn), 0, SinDeg(turn)} * s.radius;
            // Scaling the horizontal part by the cosine of the rise keeps the direction at unit
            // length, so the drawn speed holds at any rise.
            direction = {CosDeg(turn) * CosDeg(rise), SinDeg(rise), SinDeg(turn) * CosDeg(rise)};
            break;
        }
        case EmitterShape::Halo: {
            const float turn = random.Range(0.0f, 360.0f);
            direction = {CosDeg(turn), SinDeg(turn), 0};
            position = direction * s.radius;
            break;
        }
        case EmitterShape::Box:
            // Braces evaluate their elements from left to right, which fixes the order of the
            // three draws; the arguments of an ordinary call would have no fixed order.
            position = {random.Range(-0.5f, 0.5f) * s.boxSize.x, random.Range(-0.5f, 0.5f) * s.boxSize.y,
                        random.Range(-0.5f, 0.5f) * s.boxSize.z};
            direction = InCone(random, s.spread);
            break;
    }

    Particle particle;
    particle.velocity = direction * Draw(s.speed);
    particle.position = position;
    particle.size = Draw(s.size);
    const Node& node = GetNode();
    float scale = 1;
    if (!s.localSpace) {
        const Matrix4& toWorld = node.LocalToWorld();
        particle.position = toWorld.MultiplyPoint(position);
        particle.velocity = toWorld.MultiplyVector(particle.velocity);
        // The size is a single number that the matrix cannot scale, so it takes the node's average
        // scale here. In local space it stays unscaled until it is drawn.
        scale = AverageScale(node.WorldScale());
        particle.size *= scale;
    }
    particle.angle = Draw(s.angle);
    particle.spin = Draw(s.spin);
    particle.color = s.colors.empty() ? Color::White() : s.colors[random.Range(0, static_cast<int>(s.colors.size()))];
    particle.axis = random.OnUnitSphere();
    // Kept above zero because Collect divides the age by it.
    particle.lifetime = std::max(Draw(s.lifetime), 1e-4f);

    // Catches up in one step from the due time to the frame's end, including a possible hit. A
    // particle that has expired by then is never stored, though its collision is still reported.
    if (age > 0) {
        const Vector3 gravity = s.localSpace ? node.InverseTransformDirection(s.gravity) : s.gravity * scale;
        const Vector3 from = particle.position;
        Move(particle, gravity, scale, age);
        Collide(particle, from);
        if (particle.age >= particle.lifetime) return;
    }
    _particles.push_back(particle);
}

// Changes the velocity first and then moves by the new velocity. `gravity` and `scale` must
// already suit the space the particle lives in, as Simulate and Spawn prepare them.
void ParticleSystem::Move(Particle& particle, Vector3 gravity, float scale, float seconds) {
    particle.velocity += gravity * seconds;
    // The exponential makes two half steps slow a particle as much as one whole step, and it can
    // never reverse the motion. A drag of 2 over 0.5 seconds keeps about 37% of the velocity.
    if (settings.drag > 0) particle.velocity *= std::exp(-settings.drag * seconds);
    if (settings.sway != 0) {
        // A slow wander whose phase each particle takes from its axis.
        const Vector3 phase = particle.axis * 6.0f;
        const float t = particle.age;
        const Vector3 wander{std::sin(1.7f * t + phase.x), 0.5f * std::sin(1.3f * t + phase.y),
                             std::cos(1.1f * t + phase.z)};
        particle.velocity += wander * (settings.sway * scale * seconds);
    }
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Collide(Particle& particle, Vector3 from) {
    // The cast works in world space, so particles in local space are left out.
    if (settings.collisionMask == 0 || settings.localSpace) return;
    const ParticleColliders* colliders = ParticleColliders::Installed();
    if (!colliders) return;
    const Vector3 path = particle.position - from;
    const float length = path.Magnitude();
    // A particle that has not moved has no direction to cast along, and the division below would
    // fail.
    if (length <= 0) return;
    const Vector3 start = from - path * (kCastLead / length);
    const std::optional<ParticleHit> hit = colliders->Cast(start, particle.position, settings.collisionMask);
    if (!hit) return;
    // Stores the velocity from before the bounce, so that listeners can judge the force of the
    // impact.
    _collisions.push_back({hit->node, hit->point, hit->normal, particle.velocity});
    if (settings.bounce <= 0) {
        // Only marks the particle as expired; the erase in Simulate, or the check at the end of
        // Spawn, then drops it. Removing it here would disturb the loop that is walking
        // `_particles`.
        particle.age = particle.lifetime;
        return;
    }
    // Turns around the part of the velocity along the normal and keeps the rest. With velocity (3,
    // -4, 0) and normal (0, 1, 0) this gives (3, 4, 0), which a bounce of 0.5 makes (1.5, 2, 0).
    const Vector3 reflected = particle.velocity - hit->normal * (2 * Dot(particle.velocity, hit->normal));
    particle.velocity = reflected * settings.bounce;
    // The rest of this step's travel is given up; the particle goes on from the point of impact in
    // the next one.
    particle.position = hit->point + hit->normal * kBounceLift;
}

// Collects the distinct nodes before raising anything. A handler may call Clear and so empty
// `_collisions`, which is why the second loop walks only the local list.
void ParticleSystem::ReportCollisions() {
    std::vector<Ref<Node>> reported;
    for (const ParticleCollision& collision : _collisions) {
        if (std::ranges::find(reported, collision.other) != reported.end()) continue;
        reported.push_back(collision.other);
    }
    for (const Ref<Node>& other : reported) {
        if (Node* node = other.Get()) onCollision.Raise(*node);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    std::vector<ParticleSystem*> family = GetNode().GetAllInChildren<ParticleSystem>();
    // This one comes first, and also while its node is inactive.
    std::erase(family, this);
    // The cast lets const queries such as IsAlive share this list with the controls that change
    // the systems.
    family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    return family;
}

Bounds ParticleSystem::GetBounds() const {
    // With no particles the bounds are a box without size at the node.
    if (_particles.empty()) return {GetNode().Position(), {}};
    const Matrix4 toWorld = settings.localSpace ? GetNode().LocalToWorld() : Matrix4{};
    const float scale = settings.localSpace ? AverageScale(GetNode().WorldScale()) : 1.0f;
    // Starts from the first particle; starting from an empty box at the origin would stretch the
    // bounds to the world's centre.
    Bounds bounds{toWorld.MultiplyPoint(_particles.front().position), {}};
    for (const Particle& particle : _particles) {
        const Vector3 center = toWorld.MultiplyPoint(particle.position);
        const float half = particle.size * scale * 0.5f;
        bounds.Encapsulate(Bounds{center, Vector3::One() * (2 * half)});
    }
    return bounds;
}

void ParticleSystem::Collect(const View& view, std::vector<DrawItem>& items) const {
    if (_particles.empty()) return;
    const ParticleSettings& s = settings;
    const Node& node = GetNode();
    const Matrix4 toWorld = s.localSpace ? node.LocalToWorld() : Matrix4{};
    const float scale = s.localSpace ? AverageScale(node.WorldScale()) : 1.0f;
    // A mesh look without a usable mesh falls back to quads, through the default case below.
    const bool meshes = s.look == ParticleLook::Mesh && s.mesh && s.mesh->VertexCount() > 0;

    // Back to front along the view, so that blended particles cover each other rightly.
    const Vector3 forward = view.Forward();
    std::vector<float> depth(_particles.size());
    std::vector<int> order(_particles.size());
    for (size_t i = 0; i < _particles.size(); ++i) {
        depth[i] = Dot(toWorld.MultiplyPoint(_particles[i].position) - view.position, forward);
    }
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices because this method is const and the particles must stay in place. The stable
    // sort keeps particles of equal depth in the same order, so they do not flicker.
    std::ranges::stable_sort(order, [&](int a, int b) { return depth[a] > depth[b]; });

    Mesh mesh;
    const size_t perParticle = meshes ? s.mesh->vertices.size() : 4;
    mesh.vertices.reserve(perParticle * _particles.size());
    mesh.colors.reserve(perParticle * _particles.size());
    if (meshes) mesh.normals.reserve(perParticle * _particles.size());
    const Vector3 viewRight = view.rotation * Vector3::Right();
    const Vector3 viewUp = view.rotation * Vector3::Up();
    const Color tint = properties.HasProperty(TintColor()) ? properties.GetColor(TintColor()) : Color::White();

    for (const int index : order) {
        const Particle& particle = _particles[index];
        const float life = Clamp01(particle.age / particle.lifetime);
        Color color = particle.color * OverLife(s.colorOverLife, life) * tint;
        color.a *= s.alphaOverLife.Evaluate(life);
        const Color32 vertexColor(color);
        const float size = particle.size * scale * s.sizeOverLife.Evaluate(life);
        const Vector3 center = toWorld.MultiplyPoint(particle.position);
        // Triangles index into the shared mesh, so each particle's corners are offset by the
        // vertices already there: the third quad starts at 8.
        const int first = mesh.VertexCount();

        if (meshes) {
            const Quaternion turn = Quaternion::AngleAxis(particle.angle, particle.axis);
            // Particles in local space turn with the node; those in world space keep only their
            // own tumble.
            const Quaternion pose = s.localSpace ? node.Rotation() * turn : turn;
            const Matrix4 place = Matrix4::Compose(center, pose, Vector3::One() * size);
            for (const Vector3 vertex : s.mesh->vertices) mesh.vertices.push_back(place.MultiplyPoint(vertex));
            for (size_t i = 0; i < s.mesh->vertices.size(); ++i) {
                // The size is the same on all axes, so rotation alone keeps normals right.
                // Vertices that lack a normal get up.
                mesh.normals.push_back(i < s.mesh->normals.size() ? pose * s.mesh->normals[i] : Vector3::Up());
                mesh.colors.push_back(s.mesh->colors.empty() ? vertexColor
                                                             : Color32(s.mesh->colors[i].ToColor() * color));
            }
            for (const int corner : s.mesh->triangles) mesh.triangles.push_back(first + corner);
            continue;
        }

        Vector3 right, up;
        const float half = size * 0.5f;
        switch (s.look) {
            case ParticleLook::Flat: {
                const Quaternion turn = node.Rotation() * Quaternion::AngleAxis(particle.angle, Vector3::Up());
                right = turn * Vector3::Right() * half;
                up = turn * Vector3::Forward() * half;
                break;
            }
            case ParticleLook::Stretched: {
                const Vector3 velocity = s.localSpace ? toWorld.MultiplyVector(particle.velocity) : particle.velocity;
                // Only the motion across the view counts, since motion towards the viewer cannot
                // be seen as length.
                const Vector3 along = ProjectOnPlane(velocity, forward);
                const float speed = along.Magnitude();
                // Below this there is no clear direction to stretch along, and the division would
                // blow up, so the particle is drawn as a plain billboard.
                if (speed > 1e-4f) {
                    // For size 1, speed 10 and stretch 0.04 the half length is 0.5 + 0.2, so the
                    // quad is 1.4 long: its size plus 0.04 seconds of travel.
                    up = along / speed * (half + speed * s.stretch * 0.5f);
                    right = Cross(along / speed, forward) * half;
                    break;
                }
                [[fallthrough]];
            }
            default: {
                const float c = CosDeg(particle.angle), sn = SinDeg(particle.angle);
                right = (viewRight * c + viewUp * sn) * half;
                up = (viewUp * c - viewRight * sn) * half;
                break;
            }
        }
        // Lower left, lower right, upper right, upper left; the texture coordinates and triangle
        // indices below rely on this order.
        mesh.vertices.insert(mesh.vertices.end(),
                             {center - right - up, center + right - up, center + right + up, center - right + up});
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.colors.insert(mesh.colors.end(), 4, vertexColor);
        mesh.triangles.insert(mesh.triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    if (mesh.vertices.empty()) return;
    mesh.Changed();
    items.push_back(
        MakeTransientItem(std::move(mesh), meshes ? StandardMaterials::Lit() : Service<ParticleLooks>().drop));
}

void ParticleSystem::OnCreate() { _random.Seed(Service<ParticleSeeds>().next++); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Emptied here so that enabling the system again does not bring back frozen particles from
    // before.
    _emitting = false;
    _particles.clear();
    _collisions.clear();
}

// Advances this system alone, because those below it run their own update; going through Family
// would step them more than once a frame.
void ParticleSystem::OnLateUpdate() { Simulate(Time::Delta()); }

// Copies the authored settings but not the particles, the cycle or the random stream. `source`
// must be a ParticleSystem, since the cast does not check it.
void ParticleSystem::CopyFrom(const Component& source, const CopyMap& map) {
    Renderer::CopyFrom(source, map);
    settings = static_cast<const ParticleSystem&>(source).settings;
}

}  // namespace julienne
