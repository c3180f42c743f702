#pragma once

#include <vector>

#include "engine/render/passes/contact_shadows.h"

namespace Engine {

/// What one camera draws in one frame, put in order and merged into as few draw calls as possible. It points into
/// the renderers, so nothing may change them between filling it and drawing it.
class DrawList {
public:
    enum class Stage { Commands, Opaque, Transparent };

    /// Where a transparent thing comes in the order.
    struct Rank {
        int sortingOrder = 0;
        float distance = 0;

        bool IsBefore(const Rank& other) const {
            return sortingOrder != other.sortingOrder ? sortingOrder < other.sortingOrder : distance > other.distance;
        }
    };

    void Reset(const Camera& camera);
    Vec3 Eye() const { return _eye; }
    Quat ViewRotation() const { return _viewRotation; }
    /// How many pixels `width` units span at `point`; as good as endless at or behind the eye.
    float PixelsAcross(float width, Vec3 point) const;
    ContactShadows& Shadows() { return _shadows; }

    /// Starts a draw, to which `Add` then gives instances. A sub-mesh that the mesh lacks draws nothing, and so does a
    /// draw that is given none.
    void Begin(const DrawState& state, Vec3 centre, int sortingOrder);
    /// The same for a draw that precedes the opaque ones and keeps its place.
    void BeginCommand(const DrawState& state);
    void Add(const Mat4& world, const Color& tint);

    /// Orders the draws and hands their instances to the device.
    void Upload();
    /// Makes the draws not yet made, to the end of `stage`.
    void DrawThrough(Stage stage);
    /// Makes the transparent draws not yet made that come before `rank`.
    void DrawBefore(const Rank& rank);

private:
    struct Item {
        Stage stage;
        DrawState state;
        Rank rank;
        int first = 0;
        int count = 0;
    };

    static bool IsBefore(const Item& a, const Item& b);
    /// How far in front of the eye `point` is.
    float Ahead(Vec3 point) const;
    /// Where the draws not yet made of `stage` and those before it end.
    std::size_t EndOf(Stage stage) const;
    void DrawUpTo(std::size_t end);
    /// Merges the items not yet drawn before `end` into calls, and counts them as drawn.
    std::vector<DrawCall> CallsUpTo(std::size_t end);

    Vec3 _eye, _forward;
    Quat _viewRotation;
    float _pixelsPerUnitAway = 0; ///< Across a unit, one unit in front of the eye.
    ContactShadows _shadows;
    std::vector<Item> _items;
    std::vector<Instance> _instances, _ordered;
    std::size_t _drawn = 0;
};

} // namespace Engine
