#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// What the canvases show and what a pointer would hit. None of it needs a drawn frame. Points are screen pixels.
namespace Engine::ScreenQuery {

struct Element {
    Ref<SceneObject> object;
    std::string text;    ///< A label's text; for a button, that of the labels in it.
    Rect rect;           ///< The part that is on the screen and not clipped.
    bool enabled = true; ///< False for a button that is not interactable.
};

/// The frontmost object that catches the pointer at `point`.
Ref<SceneObject> HitTest(Vec2 point);

/// The buttons that a press can reach, in painting order: not those under a popup.
std::vector<Element> Buttons();
/// The labels that show some text, in painting order, those under a popup included.
std::vector<Element> Labels();

/// The part of the object's rectangle that is on the screen; none when it is hidden, or on no canvas.
std::optional<Rect> VisibleRect(const SceneObject& object);
/// A point of that rectangle, its centre if possible, where nothing else is in front to take the press.
std::optional<Vec2> PressPoint(const SceneObject& object);

} // namespace Engine::ScreenQuery
