#pragma once

#include "engine/scene/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

/// What the views that scroll sideways by whole pages have in common.
namespace Game::Paging {

/// The horizontal position, 0..1, at which a view shows `page`; 0 when there is only one.
float PositionOf(int page, int pageCount);

Tween ScrollTo(const Object* owner, Ref<ScrollView> view, float position, float seconds);
/// Moves a marker to an anchored x.
Tween SlideTo(const Object* owner, Ref<RectTransform> marker, float x, float seconds);

} // namespace Game::Paging
