#include "engine/render/follow_rig.h"

#include "engine/core/ease.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// After everything that moves a target in its late update, and before what is placed by the camera.
constexpr int kExecutionOrder = 2000;

} // namespace

void FollowRig::Describe(Table<FollowRig> table) {
    table.Order(kExecutionOrder);
    table.Field<&FollowRig::follow>("follow");
    table.Field<&FollowRig::followOffset>("followOffset");
    table.Field<&FollowRig::damping>("damping");
    table.Field<&FollowRig::blendTime>("blendTime");
}

void FollowRig::SetFollow(Ref<SceneObject> target) {
    follow = target;
    _anchor.reset();
    _from.reset();
    _to.reset();
    _blendElapsed = 0;
    if (!follow || blendTime <= 0) return;
    _anchor = follow->Position();
    _from = CurrentView();
}

void FollowRig::LateUpdate() {
    if (!follow) return;
    const Vec3 target = follow->Position();
    const Vec3 kept = glm::exp(-Time::Delta() / glm::max(damping, kTinyLength));
    _anchor = target + (_anchor.value_or(target) - target) * kept;
    Owner().SetPosition(*_anchor + BlendedOffset());
}

FollowRig::View FollowRig::CurrentView() const {
    const Ref<Camera> camera = Owner().Get<Camera>();
    return {Owner().Position() - follow->Position(), Owner().Rotation(), camera ? camera->fieldOfView : 0};
}

Vec3 FollowRig::BlendedOffset() {
    if (!_from) return followOffset;
    if (!_to) _to = CurrentView();
    _blendElapsed += Time::Delta();
    const float blend = Eased(Ease::InOutSine, Clamp01(_blendElapsed / blendTime));
    Owner().SetRotation(Lerp(_from->rotation, _to->rotation, blend));
    if (const Ref<Camera> camera = Owner().Get<Camera>()) {
        camera->fieldOfView = Lerp(_from->fieldOfView, _to->fieldOfView, blend);
    }
    const Vec3 offset = Lerp(_from->offset, followOffset, blend);
    if (_blendElapsed >= blendTime) _from.reset();
    return offset;
}

} // namespace Engine
