/*
 * Tests points against a ring sector and draws random points in it. The tests pass the sector's
 * fields to `CommonUtility`; a random point is a drawn distance along a drawn unit direction,
 * added to the position.
 */
#include "foundation/util/Sector.h"

#include "engine/math/Random.h"
#include "engine/serialization/Archive.h"
#include "foundation/util/CommonUtility.h"

namespace julienne {

bool Sector::IsPointInside3D(Vector3 point, Vector3 position, Vector3 direction) const {
    return CommonUtility::IsPointInsideSector3D(point, position, direction, angle, radius, minRadius);
}

bool Sector::IsPointInside2D(Vector3 point, Vector3 position, Vector3 direction) const {
    return CommonUtility::IsPointInsideSector2D(point.XY(), position.XY(), direction.XY(), angle, radius, minRadius);
}

Vector3 Sector::GetRandomPoint3D(Vector3 position, Vector3 direction) const {
    // Drawn before the direction, so swapping the two changes the results from the shared
    // generator. A draw of exactly `radius` fails `IsPointInside3D`, which excludes the outer
    // edge.
    const float distance = Random::Range(minRadius, radius);
    return position + GetRandomDirection3D(position, direction) * distance;
}

Vector3 Sector::GetRandomPoint2D(Vector3 position, Vector3 direction, Vector3 up) const {
    const float distance = Random::Range(minRadius, radius);
    return position + GetRandomDirection2D(position, direction, up) * distance;
}

Vector3 Sector::GetRandomDirection3D(Vector3, Vector3 direction) const {
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::Up());
    const float tilt = Random::Range(-angle, angle);
    const float spin = Random::Range(0.0f, 360.0f);
    const Vector2 circle = Random::InsideUnitCircle().Normalized();
    // This axis can lean towards forward, which makes the real deviation smaller than `tilt / 2`,
    // never larger.
    const Vector3 axis = Quaternion::AngleAxis(spin / 2, Vector3(circle.x, circle.y, 0)) * Vector3::Up();
    return look * (Quaternion::AngleAxis(tilt / 2, axis) * Vector3::Forward());
}

Vector3 Sector::GetRandomDirection2D(Vector3, Vector3 direction, Vector3 up) const {
    const Quaternion look = Quaternion::LookRotation(direction, up);
    const float turn = Random::Range(-angle, angle);
    // Halving makes an opening of 90 reach 45 degrees either way. The turn happens in local space,
    // then `look` carries it to `direction`.
    return look * (Quaternion::AngleAxis(turn / 2, Vector3::Up()) * Vector3::Forward());
}

void Sector::Fields(Archive& archive) { archive("angle", angle)("radius", radius)("minRadius", minRadius); }

}  // namespace julienne
