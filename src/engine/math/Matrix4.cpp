/*
 * Builds, multiplies and inverts transforms column by column, leaving the inversion itself to GLM.
 */
#include "engine/math/Matrix4.h"

#include <glm/gtc/type_ptr.hpp>

namespace julienne {

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each of the first three columns is where a scaled axis ends up after the rotation.
    return {{{rotation * Vector3{scale.x, 0, 0}, 0},
             {rotation * Vector3{0, scale.y, 0}, 0},
             {rotation * Vector3{0, 0, scale.z}, 0},
             {position, 1}}};
}

Matrix4 Matrix4::operator*(const Matrix4& b) const {
    return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = glm::make_mat4(Data());
    // Also turns down infinite, NaN and subnormal determinants: a uniform scale of 1e-13 has a
    // determinant near 1e-39 and yields the identity.
    if (!std::isnormal(glm::determinant(matrix))) return {};
    const glm::mat4 inverse = glm::inverse(matrix);
    Matrix4 result;
    for (int i = 0; i < 4; ++i) result.columns[i] = {inverse[i].x, inverse[i].y, inverse[i].z, inverse[i].w};
    return result;
}

}  // namespace julienne
