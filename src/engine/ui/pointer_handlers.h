#pragma once

#include "engine/core/math.h"

/// A component hears the pointer by deriving from these. An event goes to the handlers of the nearest object, from
/// the one that was hit upwards, that has any of that kind. All arrive at the start of the frame, before the updates.
namespace Engine {

/// Screen pixels from the bottom left.
struct PointerData {
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the previous event of the same kind.
    Vec2 pressPosition{0};
};

/// For a rectangle that can be pressed.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerData& /*pointer*/) {}
    /// At the release, wherever that is, or when an object above takes the press over as a drag.
    virtual void OnPointerUp(const PointerData& /*pointer*/) {}
    /// After `OnPointerUp`, when the press was released over this object and never became a drag.
    virtual void OnPointerClick(const PointerData& /*pointer*/) {}
};

/// For a rectangle that follows the pointer, pressed or not. Colliders never hide it, and it hears of a move before
/// a dragged collider does.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    /// On entering, and at each move inside.
    virtual void OnPointerMove(const PointerData& /*pointer*/) {}
    /// Before the next rectangle is entered; also when this one was switched off under the pointer.
    virtual void OnPointerExit(const PointerData& /*pointer*/) {}
};

/// For a rectangle that can be dragged. A press becomes a drag once it has moved a few pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Refusing passes the drag to the objects above.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& /*pointer*/) {}
    virtual void OnEndDrag(const PointerData& /*pointer*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// `notches` is positive away from the user.
    virtual void OnWheel(float notches) = 0;
};

/// For a 3D object that is pressed through a collider on it or below it. A rectangle that catches the pointer takes
/// the press instead when it is on an overlay, or nearer to the camera than the collider.
class IColliderDragHandler {
public:
    virtual ~IColliderDragHandler() = default;
    /// In every frame that ends with the press still held, the first included, even with the colliders switched off.
    virtual void OnPointerDrag(const PointerData& pointer) = 0;
    /// After at least one `OnPointerDrag`.
    virtual void OnPointerRelease(const PointerData& pointer) = 0;
};

} // namespace Engine
