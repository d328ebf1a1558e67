/*
 * Builds a closed tube mesh around a spline and offers it for drawing. GetMesh brings anchored
 * points up to date, then returns the cached mesh unless the points or the shape settings differ
 * from those it was built from. A rebuild computes a frame per ring, lays rings of vertices from
 * one tip to the other and joins each to the one before. Both the bounds and the draw items go
 * through GetMesh, so they see the same shape.
 */
#include "engine/spline/SplineTubeRenderer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"

namespace julienne {

namespace {

/// Rings that round off each end, from the rim to the tip.
constexpr int kCapRings = 4;

/// Appends a ring of `sides` + 1 vertices (the seam is doubled for the texture) around `center`.
void AddRing(Mesh& mesh, Vector3 center, Vector3 normal, Vector3 binormal, Vector3 along, float radius, float lean,
             float v, int sides) {
    // `lean` tilts the ring's normals towards `along`, as on the rounded ends.
    const float outward = std::cos(lean), forward = std::sin(lean);
    for (int i = 0; i <= sides; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 around = normal * CosDeg(turn) + binormal * SinDeg(turn);
        // At lean 0 the ring has the full radius; at 90 degrees it shrinks to a point whose
        // normals run along `along`. The caller shifts the centre by radius * sin(lean), which
        // puts the vertices on a sphere.
        mesh.vertices.push_back(center + around * (radius * outward));
        mesh.normals.push_back((around * outward + along * forward).Normalized());
        mesh.uv.push_back({static_cast<float>(i) / static_cast<float>(sides), v});
    }
}

/// Joins ring `a` to the ring after it, facing outwards.
void Join(Mesh& mesh, int a, int sides) {
    // Rings lie one after another in the vertex list. With 12 sides each has 13 vertices, so ring
    // 0 joins the one at 13, and its first face is 0, 1, 13 and 1, 14, 13.
    const int b = a + sides + 1;
    for (int i = 0; i < sides; ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {a + i, a + i + 1, b + i, a + i + 1, b + i + 1, b + i});
    }
}

/// Centres, unit tangents and frames along the spline, the frames carried along without twisting.
struct Frame {
    Vector3 center, along, normal, binormal;
};

// Needs at least two rings, as `t` is divided by rings - 1. Each normal is the previous one
// projected onto the plane across the new tangent, so it turns no more than the curve demands.
std::vector<Frame> Frames(const Spline& spline, int rings) {
    std::vector<Frame> frames(rings);
    Vector3 previousNormal;
    for (int i = 0; i < rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings - 1);
        Frame& frame = frames[i];
        frame.center = spline.Evaluate(t);
        Vector3 along = spline.EvaluateTangent(t).Normalized();
        // The tangent can vanish where control points coincide; the last known direction then
        // keeps the ring from collapsing.
        if (along == Vector3::Zero()) along = i > 0 ? frames[i - 1].along : Vector3::Forward();
        frame.along = along;
        Vector3 normal = i > 0 ? ProjectOnPlane(previousNormal, along).Normalized() : Perpendicular(along);
        // The projection is zero when the curve turns straight into the old normal, and a fresh
        // perpendicular has to start over.
        if (normal == Vector3::Zero()) normal = Perpendicular(along);
        frame.normal = normal;
        frame.binormal = Cross(along, normal).Normalized();
        previousNormal = normal;
    }
    return frames;
}

Mesh Ball(Vector3 center, float radius, int sides) {
    Mesh mesh;
    const Vector3 up = Vector3::Up();
    const int rings = kCapRings * 2;
    // With 4 cap rings this runs 0 to 8 in steps of 22.5 degrees: ring 0 is the bottom pole, ring
    // 4 the equator and ring 8 the top pole.
    for (int ring = 0; ring <= rings; ++ring) {
        // From the bottom pole to the top one.
        const float lean = -90.0f + 180.0f * static_cast<float>(ring) / static_cast<float>(rings);
        AddRing(mesh, center + up * (radius * SinDeg(lean)), Vector3::Right(), Vector3::Back(), up, radius,
                lean * kDegToRad, static_cast<float>(ring) / static_cast<float>(rings), sides);
        if (ring > 0) Join(mesh, (ring - 1) * (sides + 1), sides);
    }
    return mesh;
}

Mesh Tube(const Spline& spline, float radius, int sides, int ringsPerSegment) {
    // Neighbouring segments share the ring at their common point: 3 points with 6 rings per
    // segment give 2 * 6 + 1 = 13 rings.
    const int rings = (spline.Count() - 1) * ringsPerSegment + 1;
    const std::vector<Frame> frames = Frames(spline, rings);
    Mesh mesh;
    float v = 0;
    int ringCount = 0;
    auto add = [&](Vector3 center, const Frame& frame, float lean) {
        AddRing(mesh, center, frame.normal, frame.binormal, frame.along, radius, lean, v, sides);
        // The count has been raised by the time it is used, so ringCount - 2 is the ring before
        // the new one: adding the second ring joins from ring 0.
        if (ringCount++ > 0) Join(mesh, (ringCount - 2) * (sides + 1), sides);
    };
    // The starting cap, from its tip to the rim; then the body; then the closing cap out to its tip.
    const Frame& first = frames.front();
    // Stops at 1 because the rim itself is the first ring of the body. The lean is negative, so
    // the normals point backwards, away from the tube.
    for (int ring = kCapRings; ring > 0; --ring) {
        const float lean = 90.0f * static_cast<float>(ring) / kCapRings;
        add(first.center - first.along * (radius * SinDeg(lean)), first, -lean * kDegToRad);
    }
    for (int i = 0; i < rings; ++i) {
        // Length is measured in circumferences, which keeps the texture's scale the same along the
        // tube as around it. At radius 0.4, `v` grows by 1 every 2.51 units.
        if (i > 0) v += Distance(frames[i].center, frames[i - 1].center) / (2 * kPi * radius);
        add(frames[i].center, frames[i], 0);
    }
    const Frame& last = frames.back();
    for (int ring = 1; ring <= kCapRings; ++ring) {
        const float lean = 90.0f * static_cast<float>(ring) / kCapRings;
        add(last.center + last.along * (radius * SinDeg(lean)), last, lean * kDegToRad);
    }
    return mesh;
}

}  // namespace

MeshPtr SplineTubeRenderer::GetMesh() const {
    Spline* spline = Get<Spline>();
    if (!spline || spline->Count() == 0) return nullptr;
    // Must come before the key is made, since moving an anchored point changes the version.
    spline->Refresh();
    // The limits are applied before the key is made, so 1 side and 3 sides count as the same mesh.
    // One ring per segment is the least that gives Frames its two rings.
    const int sideCount = std::max(sides, 3);
    const int rings = std::max(ringsPerSegment, 1);
    const Key key{spline->Version(), radius, sideCount, rings};
    if (_mesh && key == _built) return _mesh;
    _mesh = Share(spline->Count() == 1 ? Ball(spline->Points().front().position, radius, sideCount)
                                       : Tube(*spline, radius, sideCount, rings));
    _built = key;
    return _mesh;
}

Bounds SplineTubeRenderer::GetBounds() const {
    const MeshPtr mesh = GetMesh();
    if (!mesh) return {GetNode().Position(), {}};
    return mesh->GetBounds().Transformed(GetNode().LocalToWorld());
}

void SplineTubeRenderer::Collect(const View& view, std::vector<DrawItem>& items) const {
    const MeshPtr mesh = GetMesh();
    if (!mesh) return;
    if (!material && !_glossy) {
        _glossy = Material::Create("lit", color);
        // A wet, shiny surface.
        if (_glossy->HasProperty("_Shininess")) _glossy->SetFloat("_Shininess", 48);
    }
    items.push_back(MakeItem(mesh, GetNode().LocalToWorld(), _glossy));
}

void SplineTubeRenderer::CopyFrom(const Component& source, const CopyMap& map) {
    // The cached mesh and the glossy material are not taken over; the copy makes its own when they
    // are needed.
    Renderer::CopyFrom(source, map);
    const auto& other = static_cast<const SplineTubeRenderer&>(source);
    radius = other.radius;
    sides = other.sides;
    ringsPerSegment = other.ringsPerSegment;
    color = other.color;
}

}  // namespace julienne
