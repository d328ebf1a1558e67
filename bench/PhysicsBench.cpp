// A step of 300 awake pieces through the engine, beside the same scene in bare Bullet, in one run.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/core.h>

#include <bit>
#include <chrono>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Node.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

// Both scenes are built with this many pieces, and the engine's own figures for hull and mass are
// worked out once per piece, so a change here lengthens setup as well as each step.
constexpr int kPieces = 300;
/// Steps from the drop, all of them while the pieces fall, land and jostle: none can sleep in 2 s.
constexpr int kWindow = 100;

// The common input of both scenes. EnginePieces reads the same pieces in the same order, which is
// what lets BareScene pair them up by index.
struct Layout {
    std::vector<PieceLayout> pieces = LayPieces(kPieces, 10, {0, 2, 0}, 2.5f, 7);
    std::vector<WallLayout> walls;

    Layout() {
        walls = LayTray({}, {30, 0, 30}, 8, 3);
        // The floor joins the walls as one more box, so each scene makes it in its wall loop with
        // no case of its own.
        walls.push_back(FloorLayout());
    }
};

// Folds in the bit pattern of the float, not its value, so a change in the last bit of a position
// shows, and 0 and -0 count as different. The product wraps at 64 bits, and multiplying after each
// value makes the order of the values matter.
void Mix(std::uint64_t& hash, float value) {
    hash ^= std::bit_cast<std::uint32_t>(value);
    hash *= 1099511628211ull;
}

/// The scene through the engine's components.
struct EngineScene {
    // Declared before the engine, which is built on it: members are made in this order and
    // destroyed in reverse, so the platform outlives the engine.
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
    std::vector<Node*> pieces;

    explicit EngineScene(const Layout& layout) {
        for (const WallLayout& wall : layout.walls) {
            Node::Create("Wall").SetPose(wall.position, wall.rotation).Add<BoxCollider>([&](BoxCollider& box) {
                box.SetSize(wall.size);
            });
        }
        for (const PieceLayout& piece : layout.pieces) {
            Node& node = Node::Create("Piece");
            node.SetPose(piece.position, piece.rotation);
            Mesh mesh;
            mesh.vertices = piece.points;
            // The cap is set before the mesh, as in EnginePieces. The two places must use the same
            // cap, or bare Bullet would be given other hulls than the engine simulates.
            node.Add<ConvexCollider>([&](ConvexCollider& hull) {
                hull.SetMaxPoints(16);
                hull.SetMesh(Share(std::move(mesh)));
            });
            node.Add<Rigidbody>();
            pieces.push_back(&node);
        }
    }
    void Step() { engine->Step(Time::kFixedStep); }
    std::uint64_t Hash() const {
        std::uint64_t hash = 14695981039346656037ull;
        for (const Node* node : pieces) {
            const Vector3 p = node->Position();
            for (const float value : {p.x, p.y, p.z}) Mix(hash, value);
        }
        return hash;
    }
};

/// A piece as the engine makes it: its capped hull and its mass, so that bare Bullet simulates the same bodies.
struct PieceBody {
    std::vector<Vector3> points;
    Vector3 centreOfMass;
    Quaternion principalAxes;
    Vector3 inertia;
};

// Builds each piece in a short-lived engine that is never stepped, and reads back the hull and
// mass the engine worked out. No pose is set here, since BareScene applies the position and
// rotation of the layout itself. The result holds values only, so it outlives this engine, and
// entry i belongs to layout.pieces[i].
std::vector<PieceBody> EnginePieces(const Layout& layout) {
    HeadlessPlatform platform;
    Engine engine(platform);
    std::vector<PieceBody> pieces;
    for (const PieceLayout& piece : layout.pieces) {
        Mesh mesh;
        mesh.vertices = piece.points;
        Node& node = Node::Create("Piece");
        auto& hull = node.Add<ConvexCollider>();
        hull.SetMaxPoints(16);
        hull.SetMesh(Share(std::move(mesh)));
        const auto& body = node.Add<Rigidbody>();
        pieces.push_back({hull.HullPoints(), body.CenterOfMass(), body.InertiaTensorRotation(), body.InertiaTensor()});
    }
    return pieces;
}

/// The same scene written straight against Bullet, with the same hulls, settings and step.
struct BareScene {
    // The order of these members matters. The dispatcher uses the configuration and the world uses
    // all four objects above it, so they must be made first and destroyed last. Bodies come after
    // shapes, so each body goes before the shape it points to.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> pieces;

    BareScene(const Layout& layout, const std::vector<PieceBody>& madeBodies) {
        world.setGravity({0, -40, 0});
        for (const WallLayout& wall : layout.walls) {
            // btBoxShape takes half extents, hence the 0.5: a wall 8 high is passed as 4.
            auto& shape = shapes.emplace_back(new btBoxShape(btVector3(wall.size.x, wall.size.y, wall.size.z) * 0.5f));
            // Mass 0 makes the body static in Bullet.
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
            info.m_startWorldTransform.setOrigin({wall.position.x, wall.position.y, wall.position.z});
            world.addRigidBody(bodies.emplace_back(new btRigidBody(info)).get());
        }
        for (size_t i = 0; i < layout.pieces.size(); ++i) {
            const PieceLayout& piece = layout.pieces[i];
            const PieceBody& made = madeBodies[i];
            // Bullet turns bodies about their centre of mass, along the principal axes.
            const Quaternion toAxes = made.principalAxes.Inverse();
            auto* hull = new btConvexHullShape();
            for (const Vector3& point : made.points) {
                // Moves the point into the body's frame. With the centre of mass at (1, 0, 0) and
                // unturned axes, the point (3, 0, 0) becomes (2, 0, 0).
                const Vector3 p = toAxes * (point - made.centreOfMass);
                // False puts off the update of the hull's box, which recalcLocalAabb then does
                // once for all points. Without that call getAabb below would read a stale box.
                hull->addPoint(btVector3(p.x, p.y, p.z), false);
            }
            hull->recalcLocalAabb();
            shapes.emplace_back(hull);
            const btVector3 inertia(made.inertia.x, made.inertia.y, made.inertia.z);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, hull, inertia);
            // The start pose undoes the shift made to the points: turning by the axes and then by
            // the piece cancels toAxes, and the centre is added back, so every hull point starts
            // where the layout puts it.
            const Quaternion rotation = piece.rotation * made.principalAxes;
            const Vector3 centre = piece.position + piece.rotation * made.centreOfMass;
            info.m_startWorldTransform = btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                                     {centre.x, centre.y, centre.z});
            // Set before the body is made, because btRigidBody copies these values in its
            // constructor and ignores later changes to info.
            info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 1;
            info.m_angularDamping = 0.05f;
            auto* body = bodies.emplace_back(new btRigidBody(info)).get();
            btVector3 min, max;
            hull->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            const float smallest = std::min({size.x(), size.y(), size.z()});
            // Bullet sweeps a body only when it moves further than this in one step. A piece 0.8
            // across at its thinnest gets a threshold of 0.8 and a swept sphere of radius 0.2.
            body->setCcdMotionThreshold(smallest);
            body->setCcdSweptSphereRadius(smallest * 0.25f);
            world.addRigidBody(body);
            pieces.push_back(body);
        }
    }
    // The bodies are destroyed before the world, being declared after it, so they must leave it
    // first or the world's destructor would reach deleted bodies.
    ~BareScene() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
    // With 0 substeps Bullet advances by exactly the time given, in one step, instead of saving up
    // time and perhaps doing none.
    void Step() { world.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep); }
    // Takes the centres of mass, where EngineScene takes node positions, so the two hashes need
    // not agree even for equal motion. Compare each with its own earlier runs.
    std::uint64_t Hash() const {
        std::uint64_t hash = 14695981039346656037ull;
        for (const btRigidBody* body : pieces) {
            const btVector3& p = body->getWorldTransform().getOrigin();
            for (const float value : {p.x(), p.y(), p.z()}) Mix(hash, value);
        }
        return hash;
    }
};

// Times single steps, starting the scene afresh after each window. Extra arguments go on to the
// scene's constructor: none for the engine, the made bodies for bare Bullet.
template <class Scene, class... Extra>
void Run(benchmark::State& state, const Extra&... extra) {
    const Layout layout;
    std::unique_ptr<Scene> scene;
    std::uint64_t hash = 0;
    // Starts as if a window had just ended, so the first iteration builds the scene.
    int step = kWindow;
    for (auto _ : state) {
        if (step == kWindow) {
            state.PauseTiming();
            if (scene) hash = scene->Hash();
            // The old scene goes before the new one is made, so two engines never exist at once
            // here.
            scene.reset();
            scene = std::make_unique<Scene>(layout, extra...);
            step = 0;
            state.ResumeTiming();
        }
        scene->Step();
        ++step;
    }
    // The loop hashes a window only when the next one begins, so the last is read here. If the run
    // stops midway, the hash of the last full window stays.
    if (step == kWindow) hash = scene->Hash();
    state.SetLabel(fmt::format("hash {:016x} after {} steps", hash, kWindow));
}

void StepOf300PiecesInTheEngine(benchmark::State& state) { Run<EngineScene>(state); }
void StepOf300PiecesInBareBullet(benchmark::State& state) {
    const Layout layout;
    Run<BareScene>(state, EnginePieces(layout));
}

/// Both, window by window in turn, so that a busy machine slows them alike; reports milliseconds a step and the ratio.
void EngineOverBareBullet(benchmark::State& state) {
    const Layout layout;
    const std::vector<PieceBody> made = EnginePieces(layout);
    double bare = 0, engine = 0;
    int windows = 0;
    const auto time = [](auto& scene) {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < kWindow; ++step) scene.Step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kWindow;
    };
    // Each scene lives in its own block and is gone before the other is built. The benchmark's own
    // time includes building them, while the counters cover the steps alone.
    for (auto _ : state) {
        {
            BareScene scene(layout, made);
            bare += time(scene);
        }
        {
            EngineScene scene(layout);
            engine += time(scene);
        }
        ++windows;
    }
    state.counters["bareMs"] = bare / windows;
    state.counters["engineMs"] = engine / windows;
    // A ratio of totals: 1.5 means the engine took half as long again as bare Bullet.
    state.counters["ratio"] = engine / bare;
}

// A multiple of kWindow, here 500 steps, so that every window runs to its end and early and late
// steps weigh the same.
BENCHMARK(StepOf300PiecesInBareBullet)->Unit(benchmark::kMillisecond)->Iterations(kWindow * 5);
BENCHMARK(StepOf300PiecesInTheEngine)->Unit(benchmark::kMillisecond)->Iterations(kWindow * 5);
BENCHMARK(EngineOverBareBullet)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace julienne
