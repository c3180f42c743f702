#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/backend/pose.h"

/// The rigid-body simulation on Bullet. It knows nothing of scenes, and only the .cpp files of engine/physics see it.
namespace Engine::Backend {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(pose.position));
}

inline Vec3 ToEngine(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Pose ToEngine(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {ToEngine(transform.getOrigin()), Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()))};
}

} // namespace Engine::Backend
