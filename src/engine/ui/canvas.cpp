/*
 * Lays out and paints the canvases that are switched on, which share one list and one record of
 * what the last layout saw. `LayOutAll` fits them to the screen and then repeats the layout while
 * something it depends on has changed, up to a limit. `Walk` carries a `UiContext` down the tree,
 * for `Paint` and `Visit` alike. A canvas inside another is left out of the outer one's layout and
 * walk, and takes its turn from the list.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

constexpr int kExecutionOrder = -3000;
/// A group can resize a label, which then wraps and resizes the group: such chains settle within a few passes.
constexpr int kMaxLayoutPasses = 4;
constexpr float kSmallestVisibleScale = 1e-4f;

struct Canvases {
    std::vector<Ref<Canvas>> shown;
    bool stale = true;
    std::uint64_t treeVersion = 0;
    Vec2i screenSize{0};
    Rect safeArea{};
};

Canvases& State() {
    return Immortal<Canvases>();
}

/// Whether anything that layout depends on has changed since this was last asked.
bool TakeStale() {
    Canvases& state = State();
    // Made of references into the state, so that assigning to it below stores the new values.
    auto seen = std::tie(state.treeVersion, state.screenSize, state.safeArea);
    const auto now = std::make_tuple(SceneObject::TreeVersion(), Screen::Size(), Screen::SafeArea());
    const bool changed = seen != now;
    seen = now;
    // The flag is taken first; behind the `||` it would stay set whenever `changed` is true and
    // cost another pass.
    return std::exchange(state.stale, false) || changed;
}

glm::mat3 Scaling(float scale, Vec2 origin) {
    return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(origin, 1)};
}

/// The object's local pose, seen from the front.
glm::mat3 ToParent(const SceneObject& object) {
    // Only x and y of the turned axes are kept, so a turn out of the plane narrows the object: 60
    // degrees about y halves its width.
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    return {Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0), Vec3(Vec2(object.LocalPosition()), 1)};
}

template <class Action>
void ForEachWidget(const SceneObject& object, Action action) {
    if (!object.Get<RectTransform>()) return;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->IsEnabled()) action(*widget);
    }
}

template <class Action>
void ForEachChildOnSameCanvas(const SceneObject& object, Action action) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (child.IsActiveSelf() && !child.Get<Canvas>()) action(child);
    }
}

// A parent is placed before its children, but its widgets are arranged after them, when the
// children have been laid out.
void LayOut(const SceneObject& object) {
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) rect->Place();
    ForEachChildOnSameCanvas(object, LayOut);
    ForEachWidget(object, [](Widget& widget) { widget.Guarded([&] { widget.Arrange(); }); });
}

void Walk(const SceneObject& object, UiContext context, bool animated, const Canvas::Visitor& visit) {
    // All widgets of the object change the context before the first is visited, so what the last
    // component sets holds for the first one too.
    ForEachWidget(object, [&](const Widget& widget) {
        if (animated) widget.Animate(context);
        widget.Affect(context);
    });
    // Skips everything below as well. A World canvas behind its camera ends here, since its matrix
    // has scale 0.
    if (context.alpha <= 0 || context.PixelScale() < kSmallestVisibleScale) return;
    if (context.clip && context.clip->IsEmpty()) return;

    ForEachWidget(object, [&](Widget& widget) { visit(widget, context); });
    ForEachChildOnSameCanvas(object, [&](const SceneObject& child) {
        UiContext inner = context;
        inner.toScreen *= ToParent(child);
        Walk(child, inner, animated, visit);
    });
}

/// Leaves an object that already stands there untouched, so that nothing below it has to be recomputed.
void SetWorldPose(SceneObject& object, Vec3 position, Quat rotation, float scale) {
    const Vec3 outer = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // The scale is divided by the parent's, so under a flattened parent the object is left as it
    // is. Reaching 2 under a parent of 4 takes a local scale of 0.5.
    if (outer.x * outer.y * outer.z == 0) return;
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale() != scale / outer) object.SetLocalScale(scale / outer);
}

Vec2 ScreenCenter() {
    return Vec2(Screen::Size()) * 0.5f;
}

} // namespace

void Canvas::Describe(Table<Canvas> table) {
    table.Order(kExecutionOrder);
    table.Field<&Canvas::mode>("mode");
    table.Field<&Canvas::sortingOrder>("sortingOrder");
    table.Field<&Canvas::camera>("camera");
    table.Field<&Canvas::planeDistance>("planeDistance");
    table.Field<&Canvas::clearance>("clearance");
    table.Field<&Canvas::referenceSize>("referenceSize");
    table.Field<&Canvas::constantScale>("constantScale");
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all = State().shown;
    // The camera's order counts before the canvas's own. At equal order, canvases with a camera
    // come before those without, then their own order decides, and last the order in which they
    // were enabled.
    std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> eye = canvas->GetCamera();
        return std::make_tuple(eye ? eye->sortingOrder : canvas->sortingOrder, !eye, canvas->sortingOrder);
    });
    return all;
}

void Canvas::InvalidateLayout() {
    State().stale = true;
}

void Canvas::LayOutAll() {
    const std::vector<Ref<Canvas>>& shown = State().shown;
    for (const Ref<Canvas>& canvas : shown) canvas->FitToScreen();
    // At the limit `TakeStale` is not asked again, so a change still open is picked up by the next
    // call.
    for (int pass = 0; pass < kMaxLayoutPasses && TakeStale(); ++pass) {
        for (const Ref<Canvas>& canvas : shown) LayOut(canvas->Owner());
    }
}

void Canvas::OnCreate() {
    if (!Owner().Get<RectTransform>()) Owner().Add<RectTransform>();
}

void Canvas::OnEnable() {
    State().shown.emplace_back(this);
    SetLayerShown(true);
    FitToScreen();
    LayOut(Owner());
    InvalidateLayout();
}

void Canvas::OnDisable() {
    std::erase(State().shown, Ref<Canvas>(this));
    SetLayerShown(false);
}

Ref<Camera> Canvas::GetCamera() const {
    if (mode == CanvasMode::Overlay) return {};
    return camera ? camera : Camera::Main();
}

float Canvas::Depth() const {
    const Ref<Camera> eye = GetCamera();
    if (!eye) return 0;
    return mode == CanvasMode::World ? eye->WorldToScreenPoint(Owner().Position()).z : planeDistance + clearance;
}

float Canvas::ScaleFactor() const {
    if (constantScale > 0) return constantScale;
    // The smaller ratio lets the whole reference size fit: 2560x1080 against 1920x1080 gives 1.33
    // and 1, hence 1. The screen counts as at least 1 pixel, because `WindowRect` and `SafeRect`
    // divide by the result.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::SetConstantScale(float pixelsPerUnit) {
    constantScale = pixelsPerUnit;
    if (IsOn()) FitToScreen();
}

Rect Canvas::WindowRect() const {
    const Vec2 half = ScreenCenter() / ScaleFactor();
    return {-half, half};
}

Rect Canvas::SafeRect() const {
    const Rect safe = Screen::SafeArea();
    return {(safe.min - ScreenCenter()) / ScaleFactor(), (safe.max - ScreenCenter()) / ScaleFactor()};
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World) return;
    const Vec2 window = WindowRect().Size();
    GetRect().SetAnchors({});
    // The height follows the window, while the width keeps to the reference unless the scale is
    // constant: 1080x1920 on a 1080x2400 screen becomes 1080x2400.
    GetRect().SetSize({constantScale > 0 ? window.x : referenceSize.x, window.y});

    const Ref<Camera> eye = GetCamera();
    if (!eye) {
        // Without a camera, one world unit stands for one pixel.
        SetWorldPose(Owner(), {ScreenCenter(), 0}, kNoRotation, ScaleFactor());
        return;
    }
    const SceneObject& view = eye->Owner();
    // The scale makes the window's height in canvas units fill the view at that distance: a view
    // 10 units high over 1080 gives about 0.0093.
    SetWorldPose(Owner(), view.Position() + eye->ViewAxis() * planeDistance, view.Rotation(),
                 eye->ViewSizeAt(planeDistance).y / window.y);
}

glm::mat3 Canvas::RootToScreen() const {
    if (mode != CanvasMode::World) return Scaling(ScaleFactor(), ScreenCenter());
    const float depth = Depth();
    // A missing camera gives depth 0 too, so `eye` is not null below.
    if (depth <= 0) return Scaling(0, {});

    const Ref<Camera> eye = GetCamera();
    const float pixelsPerWorldUnit = static_cast<float>(eye->PixelSize().y) / eye->ViewSizeAt(depth).y;
    return Scaling(pixelsPerWorldUnit * Owner().WorldScale().y, eye->WorldToScreenPoint(Owner().Position()));
}

glm::mat3 Canvas::ToScreen(const SceneObject& object) const {
    // Climbs up to the canvas's own object, so `object` must lie inside this canvas.
    return &object == &Owner() ? RootToScreen() : ToScreen(*object.Parent()) * ToParent(object);
}

void Canvas::Visit(const Visitor& visit) const {
    // Not animated, so a pressed `Button` is visited at its full size.
    Walk(Owner(), {.toScreen = RootToScreen()}, false, visit);
}

FlatLayer::Placement Canvas::GetPlacement() const {
    return {sortingOrder, GetCamera(), Depth()};
}

void Canvas::Paint(Painter& painter) {
    LayOutAll();
    Walk(Owner(), {.toScreen = RootToScreen()}, true, [&painter](Widget& widget, const UiContext& context) {
        painter.SetClip(context.clip);
        widget.Guarded([&] { widget.Paint(painter, context); });
    });
    // Keeps the last widget's clip from carrying over to whatever is painted next.
    painter.SetClip({});
}

} // namespace Engine
