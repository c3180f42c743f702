#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Keeps its object, usually a camera, at an offset from a target. It stays where it is when the target is gone.
class FollowRig : public Component {
public:
    static void Describe(Table<FollowRig> table);

    /// Over `blendTime` the view swings from how it is now to the target, and to whatever rotation and field of view
    /// the camera is given in the rest of this frame.
    void SetFollow(Ref<SceneObject> target);

    Vec3 followOffset; ///< Along the world's axes.

private:
    struct View {
        Vec3 offset;
        Quat rotation;
        float fieldOfView = 0;
    };

    void LateUpdate() override;
    View CurrentView() const;
    Vec3 BlendedOffset();

    Ref<SceneObject> follow;
    Vec3 damping;        ///< For each axis, the seconds that it trails the target by.
    float blendTime = 0; ///< Seconds.

    std::optional<Vec3> _anchor;
    std::optional<View> _from, _to;
    float _blendElapsed = 0;
};

} // namespace Engine
