#pragma once

#include <functional>
#include <optional>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Keeps its object, usually a camera, at an offset from a target. It stays where it is when the target is gone.
///
/// Wherever nothing is in the way it holds exactly the offset and rotation it is given. It never goes below its floor
/// or into a collider of `keepOut`: where it would, it is drawn in along the line from the target to the nearest free
/// point, and it eases back out once the way is clear. Where a collider hides the target, it rises as little as lets it
/// see the target again. When the target would leave the frame, the camera turns just enough to keep it on the frame's
/// edge. Loose bodies (debris, knocked-off blocks) are no walls: they neither push the camera in nor lift it.
class FollowRig : public Component {
public:
    /// The lowest height that the camera may take over a world point; -infinity where there is no floor.
    using Floor = std::function<float(Vec3 point)>;

    static void Describe(Table<FollowRig> table);

    /// Over `blendTime` the view swings from how it is now to the target, and to whatever rotation and field of view
    /// the camera is given in the rest of this frame.
    void SetFollow(Ref<SceneObject> target);
    /// Follows another target, gliding over to it from wherever the camera is now.
    void Retarget(Ref<SceneObject> target);
    void SetFloor(Floor floor) { _floor = std::move(floor); }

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
    /// Where the camera may stand instead of `wanted`: above the floor, and drawn in towards `target` when it would be
    /// inside a collider.
    Vec3 KeptClear(Vec3 target, Vec3 wanted);
    Vec3 AboveFloor(Vec3 point) const;
    /// `place`, lifted as little as lets it see `target` over the colliders of `keepOut`.
    Vec3 InSight(Vec3 target, Vec3 place);
    bool Hidden(Vec3 eye, Vec3 target) const;
    /// The camera's rotation, turned as little as keeps `target` inside `frame`.
    Quat Framed(Vec3 target, Quat rotation);

    Ref<SceneObject> follow;
    Vec3 damping;        ///< For each axis, the seconds that it trails the target by.
    float blendTime = 0; ///< Seconds.
    Ease blendEase = Ease::InOutSine;
    float glideTime = 0; ///< Seconds in which most of the way to a new target is made.
    LayerMask keepOut{0};
    float clearance = 0;   ///< Units of free space kept around the camera, and above the floor.
    float recoverTime = 0; ///< Seconds in which most of the way back out is made once a collider is out of the way.
    float sightLift = 0;   ///< Units that the camera may rise to see its target over a collider; 0 never rises.
    float liftTime = 0;    ///< Seconds in which most of the way up is made; it comes down again over `recoverTime`.
    /// The part of the picture, in shares of its width and height from the bottom left, that the target stays in; by
    /// default it may go anywhere.
    Vec2 frameMin{-kInfinity}, frameMax{kInfinity};

    std::optional<Vec3> _anchor;
    std::optional<View> _from, _to;
    float _blendElapsed = 0;
    Floor _floor;
    Vec3 _glide{0};               ///< From the target to the point followed, fading out after a `Retarget`.
    float _reach = 1;             ///< The share of the way from the target to the wanted place that is clear.
    float _lift = 0;              ///< Units risen to see the target.
    Quat _unframed = kNoRotation; ///< The rotation that the camera was given, before framing.
    std::optional<Quat> _framed;  ///< The rotation that framing left it at.
};

} // namespace Engine
