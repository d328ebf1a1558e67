/*
 * Computes volume, centroid and inertia of simple solids and closed meshes, and finds principal
 * axes. Each builder fills volume, first moment and covariance about the frame's origin; Moved
 * brings a part into another frame, and operator+= then sums parts by plain addition. Inertia
 * converts the sum to a tensor about the centroid for a given mass, and Diagonalize splits such a
 * tensor into moments and a rotation. Covariance is carried instead of inertia because it turns
 * and shifts with simple outer products.
 */
#include "engine/physics/MassProperties.h"

#include <cmath>
#include <numbers>

namespace julienne {

namespace {

Matrix3 Diagonal(Vector3 d) { return {{{d.x, 0, 0}, {0, d.y, 0}, {0, 0, d.z}}}; }

Matrix3 Outer(Vector3 a, Vector3 b) {
    Matrix3 m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[i][j] = a[i] * b[j];
    }
    return m;
}

Vector3 Column(const Matrix3& m, int j) { return {m[0][j], m[1][j], m[2][j]}; }

/// R C R^T for the rotation's matrix R.
Matrix3 Rotated(const Matrix3& c, Quaternion rotation) {
    // The turned unit vectors are the columns of R, so axes[k][i] is R's entry in row i, column k.
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    Matrix3 result{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float sum = 0;
            for (int k = 0; k < 3; ++k) {
                for (int l = 0; l < 3; ++l) sum += axes[k][i] * c[k][l] * axes[l][j];
            }
            result[i][j] = sum;
        }
    }
    return result;
}

void Add(Matrix3& a, const Matrix3& b, float scale = 1) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] += b[i][j] * scale;
    }
}

/// The covariance of a solid whose inertia about its centroid is `inertia`: C = tr(I)/2 E - I.
Matrix3 CovarianceOf(Vector3 inertia) {
    // For a unit cube of mass 1 the inertia is 1/6 on each axis, so half the trace is 1/4 and the
    // covariance 1/4 - 1/6 = 1/12, the same as Box gives.
    const float half = (inertia.x + inertia.y + inertia.z) * 0.5f;
    return Diagonal(Vector3{half, half, half} - inertia);
}

}  // namespace

MassProperties MassProperties::Box(Vector3 size) {
    MassProperties box;
    box.volume = size.x * size.y * size.z;
    // Covariance of a box about its centre: V s_i^2 / 12 on the diagonal.
    box.covariance = Diagonal(size * size * (box.volume / 12.0f));
    return box;
}

MassProperties MassProperties::Sphere(float radius) {
    MassProperties sphere;
    sphere.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius;
    const float c = sphere.volume * radius * radius / 5.0f;
    sphere.covariance = Diagonal({c, c, c});
    return sphere;
}

MassProperties MassProperties::Capsule(float radius, float height) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float r2 = radius * radius;
    const float cylinder = pi * r2 * height;
    const float ball = 4.0f / 3.0f * pi * r2 * radius;
    // The two caps together weigh as one ball. Each cap's centroid lies 3r/8 beyond the end of the
    // straight part, and shifting it out by height / 2 adds the height terms. At height 0 only the
    // ball's 2r²/5 is left.
    const float across = cylinder * (r2 / 4 + height * height / 12) +
                         ball * (2 * r2 / 5 + height * height / 4 + 3 * height * radius / 8);
    const float along = cylinder * r2 / 2 + ball * 2 * r2 / 5;
    MassProperties capsule;
    capsule.volume = cylinder + ball;
    capsule.covariance = CovarianceOf({across, along, across});
    return capsule;
}

MassProperties MassProperties::Mesh(std::span<const Vector3> points, std::span<const int> triangles) {
    // Sums signed tetrahedra from the origin; the canonical tetrahedron's covariance is (1 + delta_ij) / 120.
    MassProperties mesh;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 a = points[triangles[t]], b = points[triangles[t + 1]], c = points[triangles[t + 2]];
        // Six times the signed volume of the tetrahedron. Faces turned away from the origin count
        // as positive and those turned towards it as negative, so the origin may lie outside the
        // mesh. Inward winding makes the total negative, which ConvexCollider::Mass flips.
        const float determinant = Dot(a, Cross(b, c));
        mesh.volume += determinant / 6.0f;
        // A tetrahedron with one corner at the origin has its centroid at (a + b + c) / 4; times
        // determinant / 6 this gives the 24.
        mesh.firstMoment += (a + b + c) * (determinant / 24.0f);
        const Vector3 sum = a + b + c;
        const Matrix3 spread = Outer(sum, sum);
        Matrix3 own = Outer(a, a);
        Add(own, Outer(b, b));
        Add(own, Outer(c, c));
        // The spread holds every product of two corners once and the lines above add the squares
        // again, which yields the weights 2 and 1 of the formula.
        Add(own, spread);
        Add(mesh.covariance, own, determinant / 120.0f);
    }
    return mesh;
}

MassProperties MassProperties::Moved(Vector3 offset, Quaternion rotation) const {
    MassProperties moved;
    moved.volume = volume;
    const Vector3 centroid = rotation * Centroid();
    moved.firstMoment = centroid * volume;
    // About the centroid, turned, then carried out to the new centroid.
    Matrix3 own = covariance;
    // Takes out the part that comes from the centroid's distance to the origin. A covariance about
    // the centroid can be turned without regard to where the solid lies.
    Add(own, Outer(Centroid(), Centroid()), -volume);
    moved.covariance = Rotated(own, rotation);
    const Vector3 target = centroid + offset;
    // A unit cube moved from the origin to (2, 0, 0) gets 1/12 + 4 in the x entry, while y and z
    // stay at 1/12.
    Add(moved.covariance, Outer(target, target), volume);
    moved.firstMoment = target * volume;
    return moved;
}

MassProperties& MassProperties::operator+=(const MassProperties& other) {
    // Both sides must be in the same frame, because the moments are taken about its origin.
    volume += other.volume;
    firstMoment += other.firstMoment;
    Add(covariance, other.covariance);
    return *this;
}

Matrix3 MassProperties::Inertia(float mass) const {
    // An empty solid gives a zero tensor and avoids the division by volume below.
    if (volume <= 0) return Diagonal({0, 0, 0});
    Matrix3 c = covariance;
    Add(c, Outer(Centroid(), Centroid()), -volume);
    const float trace = c[0][0] + c[1][1] + c[2][2];
    Matrix3 inertia;
    for (int i = 0; i < 3; ++i) {
        // Trace times identity minus covariance, with mass / volume as the density. A unit cube of
        // mass 6 gives (1/4 - 1/12) * 6 = 1 on the diagonal.
        for (int j = 0; j < 3; ++j) inertia[i][j] = ((i == j ? trace : 0.0f) - c[i][j]) * (mass / volume);
    }
    return inertia;
}

PrincipalAxes Diagonalize(const Matrix3& tensor) {
    // Cyclic Jacobi rotations; a 3x3 tensor converges in a handful of sweeps.
    Matrix3 a = tensor;
    // Collects the rotations, starting from none.
    Matrix3 v = Diagonal({1, 1, 1});
    for (int sweep = 0; sweep < 24; ++sweep) {
        const float off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        const float diagonal = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
        // The limit is relative to the diagonal, so small and large tensors stop at the same
        // accuracy.
        if (off <= 1e-14f * diagonal || off == 0) break;
        for (const auto& [p, q] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            // This entry is already gone, and theta would divide by it.
            if (a[p][q] == 0) continue;
            const float theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
            // The smaller of the two possible tangents, so no turn exceeds 45 degrees. With both
            // diagonal entries 2 and the off-diagonal entry 1, theta is 0 and t is 1, and the
            // entries become 1 and 3. Zero must count as positive here, or equal diagonal entries
            // would get no turn.
            const float t = (theta >= 0 ? 1.0f : -1.0f) / (std::abs(theta) + std::sqrt(theta * theta + 1));
            const float c = 1 / std::sqrt(t * t + 1), s = t * c;
            for (int k = 0; k < 3; ++k) {
                const float akp = a[k][p], akq = a[k][q];
                a[k][p] = c * akp - s * akq;
                a[k][q] = s * akp + c * akq;
            }
            // Rows come after columns and read the values just written; both passes together keep
            // the tensor symmetric and clear a[p][q].
            for (int k = 0; k < 3; ++k) {
                const float apk = a[p][k], aqk = a[q][k];
                a[p][k] = c * apk - s * aqk;
                a[q][k] = s * apk + c * aqk;
            }
            for (int k = 0; k < 3; ++k) {
                const float vkp = v[k][p], vkq = v[k][q];
                v[k][p] = c * vkp - s * vkq;
                v[k][q] = s * vkp + c * vkq;
            }
        }
    }
    // The eigenvectors are the columns of v; make them a proper rotation and read the moments along its axes.
    Vector3 x = Column(v, 0), y = Column(v, 1), z = Column(v, 2);
    // An eigenvector may point either way, so flipping one is harmless. LookRotation gets only z
    // and y, and the flip makes its third axis agree with x.
    if (Dot(Cross(x, y), z) < 0) z = -z;
    PrincipalAxes axes;
    axes.rotation = Quaternion::LookRotation(z, y);
    const Vector3 turned[3] = {axes.rotation * Vector3::Right(), axes.rotation * Vector3::Up(),
                               axes.rotation * Vector3::Forward()};
    // The moments are measured on the original tensor along the final axes, so each one matches
    // its axis of the returned rotation.
    for (int i = 0; i < 3; ++i) {
        float moment = 0;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) moment += turned[i][r] * tensor[r][c] * turned[i][c];
        }
        axes.moments[i] = moment;
    }
    return axes;
}

}  // namespace julienne
