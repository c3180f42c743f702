#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Turns each frame's pointer events into calls of the pointer handlers.
class PointerRouter {
public:
    void Step();

private:
    /// Who has the press that is held.
    struct Press {
        Ref<SceneObject> hit;     ///< The rectangle under it, until it has moved far enough to be a drag.
        Ref<SceneObject> pressed; ///< Press handlers.
        Ref<SceneObject> dragged; ///< Drag handlers.
        Ref<SceneObject> carried; ///< Collider drag handlers.
        Vec2 position{0};
        Vec2 reportedPosition{0}; ///< Of the last drag call.
        bool wasCarried = false;
    };

    void Hover(const Ref<SceneObject>& hit);
    void BeginPress(const Ref<SceneObject>& hit);
    void Drag();
    void BeginDrag();
    void Carry();
    void EndPress(const Ref<SceneObject>& hit);

    PointerData Since(Vec2 earlier) const { return {_position, _position - earlier, _press.position}; }

    Vec2 _position{0};
    Vec2 _hoverPosition{0};
    Ref<SceneObject> _hovered;
    Press _press;
};

} // namespace Engine
