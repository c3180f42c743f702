/*
 * Places its object in each late update in a fixed chain: an anchor trails the target, the offset
 * is added, the place is drawn in out of colliders and lifted until the target is visible, and
 * last the rotation is turned to keep the target in the frame. Each step works on the result of
 * the one before. The anchor, glide, reach and lift carry over between frames and fade by elapsed
 * time. `SetFollow` drops them and may start a timed swing, while `Retarget` keeps them and
 * glides.
 */
#include "engine/render/follow_rig.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// After everything that moves a target in its late update, and before what is placed by the camera.
constexpr int kExecutionOrder = 2000;
/// Framing turns the camera in two passes: the second takes up what the first missed of the lens's perspective.
constexpr int kFramingPasses = 2;
/// The heights, up to the rig's `sightLift`, that are tried for a view of a hidden target.
constexpr int kSightSteps = 4;

/// Turns `rotation` so that what lay along `seen` lies along `wanted`, and levels it again, so it never rolls.
Quat Turned(Quat rotation, Vec3 seen, Vec3 wanted) {
    return LookRotation(FromToRotation(seen, wanted) * rotation * kForward, kUp);
}

/// Moves with the world's pushes: a body that is neither static nor kinematic.
bool Loose(const Ref<Collider>& collider) {
    const Ref<Rigidbody> body = collider->Body();
    return body && !body->IsKinematic();
}

/// Moves `current` towards `wanted`, most of the way in `seconds`.
float Approached(float current, float wanted, float seconds) {
    // After `seconds` about 37% of the gap is left: from 0 towards 10 it stands at 6.3. The
    // exponential makes two short frames equal one long one, and the lower limit keeps a time of 0
    // from dividing by zero.
    return wanted + (current - wanted) * glm::exp(-Time::Delta() / glm::max(seconds, kTinyLength));
}

} // namespace

void FollowRig::Describe(Table<FollowRig> table) {
    table.Order(kExecutionOrder);
    table.Field<&FollowRig::follow>("follow");
    table.Field<&FollowRig::followOffset>("followOffset");
    table.Field<&FollowRig::damping>("damping");
    table.Field<&FollowRig::blendTime>("blendTime");
    table.Field<&FollowRig::blendEase>("blendEase");
    table.Field<&FollowRig::glideTime>("glideTime");
    table.Field<&FollowRig::keepOut>("keepOut");
    table.Field<&FollowRig::clearance>("clearance");
    table.Field<&FollowRig::recoverTime>("recoverTime");
    table.Field<&FollowRig::sightLift>("sightLift");
    table.Field<&FollowRig::liftTime>("liftTime");
    table.Field<&FollowRig::frameMin>("frameMin");
    table.Field<&FollowRig::frameMax>("frameMax");
}

void FollowRig::SetFollow(Ref<SceneObject> target) {
    follow = target;
    _anchor.reset();
    _from.reset();
    _to.reset();
    _blendElapsed = 0;
    _reach = 1;
    _lift = 0;
    _glide = Vec3(0);
    if (!follow || blendTime <= 0) return;
    // The swing's first offset is measured from the target, so the anchor has to start there too,
    // or the view would jump.
    _anchor = follow->Position();
    _from = CurrentView();
}

void FollowRig::Retarget(Ref<SceneObject> target) {
    // From a target at x = 2 to one at x = 10 the glide is -8, so the point followed starts where
    // it was. Adding to it lets a second change take over in the middle of a glide.
    if (follow && target) _glide += follow->Position() - target->Position();
    follow = target;
}

void FollowRig::LateUpdate() {
    if (!follow) return;
    // A rotation other than the one framing left was set from outside and becomes the new base.
    // Otherwise the base is restored, so that framing's turns do not pile up from frame to frame.
    if (!_framed || Owner().Rotation() != *_framed) _unframed = Owner().Rotation();
    Owner().SetRotation(_unframed);

    _glide *= glm::exp(-Time::Delta() / glm::max(glideTime, kTinyLength));
    // A target that drops under the floor is followed along it, and watched from above.
    const Vec3 target = follow->Position() + _glide;
    const Vec3 followed = _floor ? Vec3(target.x, glm::max(target.y, _floor(target)), target.z) : target;
    const Vec3 kept = glm::exp(-Time::Delta() / glm::max(damping, kTinyLength));
    // Each axis trails by its own damping; without an anchor it starts on the target, with no lag.
    _anchor = followed + (_anchor.value_or(followed) - followed) * kept;
    const Vec3 wanted = *_anchor + BlendedOffset();
    // Read only now, because a running swing has just set the rotation in `BlendedOffset`.
    _unframed = Owner().Rotation();

    Owner().SetPosition(InSight(target, KeptClear(followed, wanted)));
    _framed = Framed(target, _unframed);
    Owner().SetRotation(*_framed);
}

FollowRig::View FollowRig::CurrentView() const {
    const Ref<Camera> camera = Owner().Get<Camera>();
    return {Owner().Position() - follow->Position(), Owner().Rotation(), camera ? camera->fieldOfView : 0};
}

Vec3 FollowRig::BlendedOffset() {
    if (!_from) return followOffset;
    // Taken in the first late update of the swing, once the rest of the frame has set the rotation
    // and field of view to end at. Both are overwritten until the swing is over.
    if (!_to) _to = CurrentView();
    _blendElapsed += Time::Delta();
    const float blend = Eased(blendEase, Clamp01(_blendElapsed / blendTime));
    Owner().SetRotation(Lerp(_from->rotation, _to->rotation, blend));
    if (const Ref<Camera> camera = Owner().Get<Camera>()) {
        camera->fieldOfView = Lerp(_from->fieldOfView, _to->fieldOfView, blend);
    }
    const Vec3 offset = Lerp(_from->offset, followOffset, blend);
    if (_blendElapsed >= blendTime) _from.reset();
    return offset;
}

Vec3 FollowRig::KeptClear(Vec3 target, Vec3 wanted) {
    const Vec3 place = AboveFloor(wanted);
    const Vec3 way = place - target;
    const float length = glm::length(way);
    float clear = 1;
    // The way is searched only when a wall touches the wanted place itself; a wall merely in
    // between is left to `InSight`.
    if (keepOut.bits != 0 && length > kTinyLength && clearance > 0 &&
        !std::ranges::all_of(Physics::OverlapSphere(place, clearance, keepOut), Loose)) {
        const auto hit = Physics::SphereCast({target, way / length}, clearance, length, keepOut);
        if (hit && !Loose(hit->collider)) clear = hit->distance / length;
    }
    const float kept = glm::exp(-Time::Delta() / glm::max(recoverTime, kTinyLength));
    // Drawn in at once but let out slowly: with a hit at 4 of 10 units the reach drops to 0.4 in
    // this frame, then eases back over `recoverTime`.
    _reach = clear < _reach ? clear : clear + (_reach - clear) * kept;
    return _reach < 1 ? AboveFloor(target + way * _reach) : place;
}

Vec3 FollowRig::AboveFloor(Vec3 point) const {
    if (_floor) point.y = glm::max(point.y, _floor(point) + clearance);
    return point;
}

Vec3 FollowRig::InSight(Vec3 target, Vec3 place) {
    if (sightLift <= 0 || keepOut.bits == 0) return place;
    float wanted = 0;
    // Tested from the place without its present lift; a risen camera would otherwise see the
    // target, sink and lose it again.
    if (Hidden(place, target)) {
        wanted = sightLift;
        for (int step = 1; step < kSightSteps; ++step) {
            // A `sightLift` of 2 tries 0.5, 1 and 1.5, and settles for 2 untested when all are
            // hidden.
            const float lift = sightLift * static_cast<float>(step) / kSightSteps;
            if (Hidden(place + kUp * lift, target)) continue;
            wanted = lift;
            break;
        }
    }
    _lift = Approached(_lift, wanted, wanted > _lift ? liftTime : recoverTime);
    return place + kUp * _lift;
}

bool FollowRig::Hidden(Vec3 eye, Vec3 target) const {
    const Vec3 way = target - eye;
    const float length = glm::length(way);
    if (length <= kTinyLength) return false;
    const auto hit = Physics::Raycast({eye, way / length}, length, keepOut);
    return hit && !Loose(hit->collider);
}

Quat FollowRig::Framed(Vec3 target, Quat rotation) {
    const Ref<Camera> camera = Owner().Get<Camera>();
    if (!camera) return rotation;
    const Vec2 size{camera->PixelSize()};
    for (int pass = 0; pass < kFramingPasses; ++pass) {
        // The camera projects with its owner's rotation, so each pass has to set it before
        // measuring.
        Owner().SetRotation(rotation);
        const Vec3 seen = camera->WorldToScreenPoint(target);
        if (seen.z <= camera->nearClip) return rotation;
        const Vec2 point{seen.x, seen.y};
        // In a picture 1000 pixels wide with a `frameMin.x` of 0.2, a target at x = 100 is to
        // appear at 200. Infinite bounds change nothing.
        const Vec2 kept = glm::clamp(point, frameMin * size, frameMax * size);
        if (kept == point) return rotation;
        const Vec3 from = camera->ScreenPointToRay(kept).direction;
        rotation = Turned(rotation, from, Normalized(target - Owner().Position()));
    }
    return rotation;
}

} // namespace Engine
