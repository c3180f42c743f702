/*
 * Renders a camera into a texture made once, at the preview's size on creation, and switches the
 * camera off in frames where the preview can't be seen.
 */
#include "screens/wardrobe/skin_camera.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace Game {
namespace {

/// The menu's pages stay active while they wait beside the canvas.
bool IsInView(const RectTransform& rect) {
    // Checked first, so an inactive preview needs no canvas lookup. An active one must have a
    // canvas above it.
    if (!rect.Owner().IsActiveInHierarchy()) return false;
    return !rect.ScreenRect().Intersection(rect.Owner().GetInParents<Canvas>()->GetRect().ScreenRect()).IsEmpty();
}

} // namespace

void SkinCamera::Describe(Table<SkinCamera> table) {
    table.Required<&SkinCamera::screen>("screen");
    table.Required<&SkinCamera::material>("material");
}

void SkinCamera::OnCreate() {
    _camera = Owner().Get<Camera>();
    _camera->targetTexture = std::make_shared<RenderTexture>(Vec2i(screen->Size()));
    material->SetTexture("_MainTex", _camera->targetTexture);
}

void SkinCamera::LateUpdate() {
    _camera->SetEnabled(IsInView(*screen));
}

} // namespace Game
