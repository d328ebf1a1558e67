/*
 * Cuts a food object in two along a plane and puts two new objects in its place. A cut first gets
 * a hull, the form of the mesh that can be split, then takes the world plane into local space,
 * splits the hull, and turns the halves into copies of the node with their own mesh, collider and
 * share of the mass. Only when both pieces exist is the source retired, so a refused cut leaves it
 * in the scene. The pieces keep their half's hull and can be cut again in the same way. Live
 * objects are listed in a shared registry from creation until they are cut or destroyed.
 */
#include "cutting/Cuttable.h"

#include <cmath>
#include <set>

#include "cutting/CuttablesController.h"
#include "cutting/ParticleSystemAutoDestroy.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"
#include "cutting/hull/FastHullTest.h"
#include "cutting/hull/LegacyHull.h"
#include "cutting/hull/UvMapper.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "stations/grill/Grillable.h"

namespace julienne {
namespace {

/// Points enough for a piece's convex collider, which keeps only a couple of dozen corners anyway: an even share of
/// the vertices and the extremes along the axes and diagonals, so the hull spans the piece. A big piece's hull is
/// built several times faster from these.
MeshPtr CollisionPoints(const MeshPtr& mesh) {
    // A mesh of up to this many vertices is passed on as it is, shared with the renderer. For
    // bigger ones this bounds the even sample only; the extremes come on top.
    constexpr size_t kMaxPoints = 256;
    const std::vector<Vector3>& vertices = mesh->vertices;
    if (vertices.size() <= kMaxPoints) return mesh;
    // Seven directions give a lowest and a highest vertex each, so 14 points. The same vertex may
    // be added more than once, which does not change a convex hull.
    static const Vector3 directions[] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1}, {1, 1, 1},
                                         {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
    Mesh points;
    for (Vector3 direction : directions) {
        size_t lowest = 0, highest = 0;
        for (size_t i = 1; i < vertices.size(); ++i) {
            if (Dot(vertices[i], direction) < Dot(vertices[lowest], direction)) lowest = i;
            if (Dot(vertices[i], direction) > Dot(vertices[highest], direction)) highest = i;
        }
        points.vertices.push_back(vertices[lowest]);
        points.vertices.push_back(vertices[highest]);
    }
    // Rounded up, so that the sample never exceeds the limit: 1000 vertices give a stride of 1255
    // / 256 = 4 and 250 samples, 264 points with the extremes. Rounding down would give 3 and 334
    // samples.
    const size_t stride = (vertices.size() + kMaxPoints - 1) / kMaxPoints;
    for (size_t i = 0; i < vertices.size(); i += stride) points.vertices.push_back(vertices[i]);
    points.Changed();
    return Share(std::move(points));
}

}  // namespace

// One value for all cuttables, returned by reference so that assigning to the result sets it.
float& Cuttable::CutCoefficient() {
    static float coefficient = 1;
    return coefficient;
}

// Rounds up, so a fractional coefficient never loses a cut: 3 cuts at 1.5 make 4.5, hence 5, and
// at 0.5 they make 1.5, hence 2.
int Cuttable::MaxCuts() const { return static_cast<int>(std::ceil(CutCoefficient() * static_cast<float>(maxCuts))); }

// The body and collider are cached before the object is registered and announced, so a listener
// can already ask for them.
void Cuttable::OnCreate() {
    _cachedRigidbody = Get<Rigidbody>();
    _cachedCollider = Get<Collider>();
    CuttablesController::Register(this);
    OnCreateEvent.Raise(this);
}

void Cuttable::OnStart() {
    // Not on the frame it starts: a blade that is already down must not cut what has just landed under it.
    Timer::NextFrame(this, [this] { _canBeCutted = true; });
}

void Cuttable::OnDestroy() {
    CuttablesController::Unregister(this);
    // A pooled hull gives its lists back now; the piece's mesh, collider shape and hull go with the node.
    if (auto* pooled = dynamic_cast<Cleavix::FastHullTest*>(_hull.get())) pooled->Clear();
    _hull.reset();
    OnDestroyEvent.Raise(this);
}

// Copies the settings and the id but not the state: the hull, the intact and can-be-cut flags, the
// part flag and the measured volume start afresh in the copy. Pieces are made by copying too, so a
// new setting must be added here or they will have its default.
void Cuttable::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Cuttable&>(source);
    ingredientType = other.ingredientType;
    kitchenScalesMass = other.kitchenScalesMass;
    targetLocalScale = other.targetLocalScale;
    generation = other.generation;
    generationLimit = other.generationLimit;
    maxCuts = other.maxCuts;
    fillCut = other.fillCut;
    sendPreSplitMessage = other.sendPreSplitMessage;
    sendPostSplitMessage = other.sendPostSplitMessage;
    internalHullType = other.internalHullType;
    minSize = other.minSize;
    minMass = other.minMass;
    progressCutGrowCoefficient = other.progressCutGrowCoefficient;
    cutEffect = other.cutEffect;
    liquidColor = other.liquidColor;
    liquidTransparency = other.liquidTransparency;
    liquidWeight = other.liquidWeight;
    // The id goes with every copy, so a pooled or copied ingredient stays the same ingredient.
    _ingredientID = other._ingredientID;
    (void)map;
}

void Cuttable::SetIsPhysical(bool isPhysical) {
    if (Rigidbody* body = _cachedRigidbody) {
        body->SetUseGravity(isPhysical);
        body->SetKinematic(!isPhysical);
    }
}

MeshPtr Cuttable::OwnMesh() const {
    const MeshRenderer* renderer = Get<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

float Cuttable::Volume() {
    // Measured at most once. The dirty flag is cleared even when no mesh is found, and 0.2 is then
    // returned until the flag is set again; once there is a volume, setting the flag has no
    // effect.
    if (!_currentVolume && _isDirty) {
        _isDirty = false;
        if (const MeshRenderer* renderer = GetInChildren<MeshRenderer>(true); renderer && renderer->mesh) {
            const Vector3 size = renderer->mesh->GetBounds().size * renderer->GetNode().LocalScale();
            _currentVolume = size.x * size.y * size.z;
        }
    }
    return _currentVolume.value_or(0.2f);
}

Vector3 Cuttable::Center() const { return GetNode().TransformPoint(_center); }

void Cuttable::CalculateCenter() {
    const MeshPtr mesh = OwnMesh();
    _center = mesh ? mesh->GetBounds().center : Vector3();
}

void Cuttable::ChooseHull() {
    const MeshPtr mesh = OwnMesh();
    // A pooled hull is cleared and built again from the current mesh at every attempt, even one
    // handed over by a cut. Other kinds are kept once they exist.
    if (auto* pooled = dynamic_cast<Cleavix::FastHullTest*>(_hull.get())) {
        pooled->Clear();
        _hull.reset();
    }
    if (!_hull && mesh) {
        switch (internalHullType) {
            case Cleavix::HullType::FastHull: _hull = std::make_unique<Cleavix::FastHull>(*mesh); break;
            case Cleavix::HullType::LegacyHull: _hull = std::make_unique<Cleavix::LegacyHull>(*mesh); break;
            case Cleavix::HullType::FastHullTest: {
                auto pooled = std::make_unique<Cleavix::FastHullTest>();
                pooled->SetRef(*mesh);
                _hull = std::move(pooled);
                break;
            }
            default: break;
        }
    }
    CalculateCenter();
}

// A plane holds the points where Dot(normal, point) + distance is 0, so normal * -distance lies on
// it: normal (0, 1, 0) with distance -3 gives (0, 3, 0). Point and normal are converted separately
// and the distance is worked out again from them, as scale changes lengths.
std::vector<Plane> Cuttable::ConvertPlanesToLocalspace(std::span<const Plane> planes) const {
    const Node& node = GetNode();
    std::vector<Plane> locals;
    locals.reserve(planes.size());
    for (const Plane& plane : planes) {
        const Vector3 localPoint = node.InverseTransformPoint(plane.normal * -plane.distance);
        // A normal transforms by the inverse of what points do, so here it is multiplied by the
        // scale where a point is divided by it. With scale (2, 1, 1), a normal along (1, 1, 0)
        // becomes (2, 1, 0) before it is normalized; dividing would tilt the cut.
        const Vector3 localNormal = (node.InverseTransformDirection(plane.normal) * node.LocalScale()).Normalized();
        Plane local;
        local.normal = localNormal;
        local.distance = -Dot(localNormal, localPoint);
        locals.push_back(local);
    }
    return locals;
}

// Empty halves are dropped, so a plane that misses the mesh yields fewer than two hulls and
// `CreateNewPieces` refuses the cut. The order of the halves is kept up to the caller's list.
// `cutCenter` is in local space.
Cuttable::Hulls Cuttable::CreateNewHulls(const Plane& localPlane, Vector3& cutCenter) {
    Hulls hulls;
    cutCenter = {};
    const auto* uvMapper = Get<Cleavix::UvMapper>();
    const auto* colorMapper = Get<Cleavix::ColorMapper>();
    Cleavix::SplitResult split =
        _hull->Split(localPlane.normal * -localPlane.distance, localPlane.normal, fillCut, uvMapper, colorMapper);
    cutCenter = split.center;
    if (split.resultA && !split.resultA->IsEmpty()) hulls.push_back(std::move(split.resultA));
    if (split.resultB && !split.resultB->IsEmpty()) hulls.push_back(std::move(split.resultB));
    return hulls;
}

bool Cuttable::CheckMesh(const Cleavix::IHull& hull, const Plane& localPlane) const {
    const auto* fast = dynamic_cast<const Cleavix::FastHull*>(&hull);
    if (!fast) return false;
    const float scaleX = GetNode().LocalScale().x;
    // The vertices are in local space, so the world limit is divided by the scale: a `minSize` of
    // 0.1 at scale 2 becomes 0.05. One vertex beyond it is enough. Only the x scale is used, which
    // takes the scale to be even.
    const float limit = scaleX != 0 ? minSize / scaleX : minSize;
    for (Vector3 vertex : fast->Vertices())
        if (std::abs(localPlane.SignedDistance(vertex)) > limit) return true;
    return false;
}

// The hull and centre are brought up to date before the flags are looked at, so even a refused
// attempt leaves them ready.
bool Cuttable::PrepareCut(bool forced) {
    ChooseHull();
    if (!forced && (!_canBeCutted || !_isIntact)) return false;
    return _hull && !_hull->IsEmpty();
}

bool Cuttable::TryCut(Vector3, Vector3, Quaternion, const Plane& plane, CuttableList& outCuttables) {
    outCuttables.clear();
    if (!PrepareCut(false)) return false;
    if (!Split(plane, false, outCuttables)) return false;
    Retire();
    return true;
}

// Being forced lifts the two flags and the thickness check. An empty hull, a zero normal or a
// plane that misses the mesh still refuses the cut.
bool Cuttable::CutForced(Vector3, Vector3, Quaternion, const Plane& plane, CuttableList& outCuttables) {
    outCuttables.clear();
    if (!PrepareCut(true)) return false;
    if (!Split(plane, true, outCuttables)) return false;
    Retire();
    return true;
}

bool Cuttable::Split(const Plane& plane, bool forced, CuttableList& outCuttables) {
    if (!_hull || _hull->IsEmpty()) return false;
    // A zero normal has no side: nothing to cut along.
    if (plane.normal.SqrMagnitude() < 1e-10f) return false;
    const Plane local = ConvertPlanesToLocalspace(std::span<const Plane>(&plane, 1)).front();
    // Checked again because the scale can wipe out the normal: a scale of 0 along z does so to a
    // normal along z.
    if (local.normal.SqrMagnitude() < 1e-10f) return false;
    Vector3 cutCenter;
    Hulls hulls = CreateNewHulls(local, cutCenter);
    CuttableList pieces;
    // A refused cut still plays the effect where the blade met the mesh. The source must not be
    // retired before the effect is played, since its node places it.
    if (!CreateNewPieces(forced, std::move(hulls), local, pieces)) {
        PlayCutEffect(cutCenter);
        return false;
    }
    // The browning carries over to the pieces.
    const Grillable* grill = Get<Grillable>();
    for (const Ref<Cuttable>& piece : pieces) {
        if (!piece) continue;
        outCuttables.push_back(piece);
        if (Grillable* pieceGrill = piece->Get<Grillable>(); grill && pieceGrill)
            pieceGrill->SetGrill(grill->CurrentGrillPower());
    }
    if (pieces.size() > 1) PlayCutEffect(cutCenter);
    return true;
}

void Cuttable::Retire() {
    // Its mesh, if it was made by a cut, is freed with the node; a template's mesh is shared and outlives it.
    if (Rigidbody* body = _cachedRigidbody; body && !body->IsKinematic()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // From here `PrepareCut` turns down every cut that is not forced.
    _isIntact = false;
    // Out of the registry at once, so that nothing that walks the loose food this frame meets a cut object.
    CuttablesController::Unregister(this);
    GetNode().Destroy();
}

bool Cuttable::CreateNewPieces(bool forced, Hulls hulls, const Plane& localPlane, CuttableList& pieces) {
    if (hulls.size() < 2) return false;
    std::vector<MeshPtr> meshes;
    std::vector<float> volumes;
    float sum = 0;
    const Vector3 scale = GetNode().LocalScale();
    // Both halves are checked and measured before any node is copied, so a refusal at the second
    // leaves no stray piece in the scene.
    for (const auto& hull : hulls) {
        if (!forced && !CheckMesh(*hull, localPlane)) return false;  // the meshes made so far go with `meshes`
        MeshPtr mesh = hull->GetMesh();
        if (!mesh) return false;
        const Vector3 size = mesh->GetBounds().size * scale;
        // The volume is that of the bounding box, an estimate that serves only to share out the
        // mass. A mirrored scale such as (-1, 1, 1) would make it negative.
        volumes.push_back(std::abs(size.x * size.y * size.z));
        sum += volumes.back();
        meshes.push_back(std::move(mesh));
    }
    for (size_t i = 0; i < hulls.size(); ++i) {
        // With no measurable volume at all, each piece takes the smallest mass rather than a NaN share.
        const float share = sum > 0 ? volumes[i] / sum : 0;
        maxCuts = MaxCuts() - 1;
        pieces.push_back(&CreatePiece(std::move(hulls[i]), meshes[i], share));
    }
    return true;
}

Cuttable& Cuttable::CreatePiece(std::unique_ptr<Cleavix::IHull> hull, const MeshPtr& mesh, float massShare) {
    Node& source = GetNode();
    Node& copy = Copy(source, source.Parent());
    copy.SetLocalScale(source.LocalScale());
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    auto& piece = *copy.Get<Cuttable>();
    // With its hull handed over, a piece need not build one from its mesh at its next cut, unless
    // the hull is a pooled one.
    piece._hull = std::move(hull);
    piece._ingredientID = _ingredientID;
    piece.progressCutGrowCoefficient = progressCutGrowCoefficient;
    piece._isPart = true;
    piece._isDirty = true;
    if (auto* renderer = copy.Get<MeshRenderer>()) renderer->mesh = mesh;
    if (auto* convex = copy.Get<ConvexCollider>()) convex->SetMesh(CollisionPoints(mesh));
    if (auto* triangles = copy.Get<MeshCollider>()) triangles->SetMesh(mesh);
    Rigidbody* sourceBody = _cachedRigidbody;
    if (Rigidbody* body = copy.Get<Rigidbody>(); body && sourceBody) {
        // Boxes of 6 and 2 give shares of 0.75 and 0.25, so a mass of 4 splits into 3 and 1. The
        // minimum can make the pieces heavier than the source: a mass of 2 with a minimum of 1
        // gives 1.5 and 1.
        body->SetMass(std::max(minMass, massShare * sourceBody->Mass()));
        if (!body->IsKinematic()) {
            // The centre of mass is up to date as soon as the collider has its new mesh.
            body->SetVelocity(sourceBody->GetPointVelocity(body->WorldCenterOfMass()));
            body->SetAngularVelocity(sourceBody->AngularVelocity());
        }
    }
    // Must follow the change of the renderer's mesh, from whose bounds the centre is taken.
    piece.CalculateCenter();
    return piece;
}

void Cuttable::PlayCutEffect(Vector3 localPoint) const {
    if (!cutEffect) {
        // Every food should splash; said once a food rather than at every stroke.
        static std::set<julienne::IngredientType> told;
        if (told.insert(ingredientType).second) Log::Warning("{} has no cut effect", EnumName(ingredientType));
        return;
    }
    ParticleSystemAutoDestroy::PlayPooled(cutEffect, GetNode().TransformPoint(localPoint));
}

}  // namespace julienne
