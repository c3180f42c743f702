/*
 * Turns a field of view and a lens shift into a projection and into conversions between screen and
 * world. `ViewSizeAt` and the lens shift underlie them all, so a change to either meaning has to
 * be made in the matrix, the point conversions and the rays together, or drawing and picking drift
 * apart. Cameras enter a shared list when switched on and leave it when switched off, which gives
 * `Main` and `All` their order.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>>& List() {
    return Immortal<std::vector<Ref<Camera>>>();
}

} // namespace

void Camera::Describe(Table<Camera> table) {
    table.Field<&Camera::fieldOfView>("fieldOfView");
    table.Field<&Camera::minAspect>("minAspect");
    table.Field<&Camera::lensShift>("lensShift");
    table.Field<&Camera::nearClip>("nearClip");
    table.Field<&Camera::farClip>("farClip");
    table.Field<&Camera::fogStart>("fogStart");
    table.Field<&Camera::clear>("clear");
    table.Field<&Camera::background>("background");
    table.Field<&Camera::cullingMask>("cullingMask");
    table.Field<&Camera::shadowCasters>("shadowCasters");
    table.Field<&Camera::shadowlessParents>("shadowlessParents");
    table.Field<&Camera::sortingOrder>("sortingOrder");
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(List(), [](auto camera) { return camera->Owner().Tag() == "MainCamera"; });
    return found == List().end() ? Ref<Camera>() : *found;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return List();
}

Vec2i Camera::PixelSize() const {
    // A screen of size 0 counts as 1 pixel, as `Aspect` divides by the height.
    return targetTexture ? targetTexture->Size() : glm::max(Screen::Size(), 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float height = 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
    // A field of view of 60 at distance 10 gives a height of about 11.5. With `minAspect` 1.5 and
    // a square picture both sides grow by 1.5 to 17.3, which is the width that an aspect of 1.5
    // would have shown.
    return Vec2(Aspect(), 1) * (height * std::max(1.0f, minAspect / Aspect()));
}

Vec3 Camera::ViewAxis() const {
    // z stays 1, so the result is not of unit length.
    return Owner().Rotation() * Vec3(0, lensShift * ViewSizeAt(1).y, 1);
}

Mat4 Camera::ViewProjection() const {
    const Mat4 view =
        glm::mat4_cast(glm::conjugate(Owner().Rotation())) * Trs(-Owner().Position(), kNoRotation, Vec3(1));
    // Clip space is 2 high, hence the factor. A shift of 0.1 moves the axis to -0.2, which is 0.4
    // of the height from the bottom, as in `AxisPoint`. Being applied before the divide by w, it
    // is the same at every depth.
    const Mat4 shift = Trs({0, -2 * lensShift, 0}, kNoRotation, Vec3(1));
    const Vec2 half = ViewSizeAt(nearClip) / 2.0f;
    return shift * glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // A point in the camera's own plane has no place in the picture and would divide by zero.
    // Behind the camera z comes out negative and the picture position is mirrored.
    if (local.z == 0) return {};
    return {(Vec2(local) / ViewSizeAt(local.z) + AxisPoint()) * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) / Vec2(PixelSize()) - AxisPoint()) * ViewSizeAt(point.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 local((point / Vec2(PixelSize()) - AxisPoint()) * ViewSizeAt(1), 1);
    const Vec3 direction = Owner().Rotation() * local;
    // `direction` is still 1 deep along the axis here, so `nearClip` times it ends on the near
    // plane. A unit vector would fall short of the plane away from the axis.
    return {Owner().Position() + direction * nearClip, glm::normalize(direction)};
}

void Camera::OnFieldsRead() {
    // Equal clip distances would divide by zero in the projection, and at 180 degrees the tangent
    // in `ViewSizeAt` has no usable value.
    if (nearClip <= 0 || farClip <= nearClip) throw ContentError("a camera needs 0 < nearClip < farClip");
    if (fieldOfView <= 0 || fieldOfView >= 180) throw ContentError("a camera's fieldOfView lies between 0 and 180");
}

void Camera::OnEnable() {
    List().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(List(), Ref<Camera>(this));
}

} // namespace Engine
