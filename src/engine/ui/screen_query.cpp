/*
 * Answers what is visible and what a pointer would meet by taking a list of the shown widgets from
 * the canvases, in painting order. Each public query lays out the canvases and builds its own
 * Snapshot, so results reflect the scene at the time of the call. Hit tests search the list from
 * its end, and the reach of a press is judged by comparing places in that list. Entries must
 * therefore come from the same Snapshot, and they hold plain widget pointers that should not
 * outlive a change of the scene.
 */
#include "engine/ui/screen_query.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Engine::ScreenQuery {
namespace {

/// A widget as it stands on the screen.
struct Shown {
    Widget* widget;
    UiContext context;

    Rect VisiblePart() const { return context.VisiblePart(widget->GetRect().LocalRect()); }

    bool Catches(Vec2 point) const {
        if (!context.catchesPointer || !widget->CatchesPointer()) return false;
        if (context.clip && !context.clip->Contains(point)) return false;
        // The point goes back into the widget's own space, so a rotated or scaled widget is tested
        // by its true shape and not by the box around it.
        return widget->GetRect().LocalRect().Contains(glm::inverse(context.toScreen) * Vec3(point, 1));
    }
};

/// Every widget that shows, from the back to the front. Good until the scene next changes.
class Snapshot {
public:
    Snapshot() {
        Canvas::LayOutAll();
        for (const Ref<Canvas>& canvas : Canvas::All()) {
            canvas->Visit([this](Widget& widget, const UiContext& context) { _shown.push_back({&widget, context}); });
        }
    }

    const std::vector<Shown>& All() const { return _shown; }

    const Shown* FrontmostAt(Vec2 point) const {
        // The list runs from back to front, so the first match from the end is the one on top.
        const auto found =
            std::find_if(_shown.rbegin(), _shown.rend(), [&](const Shown& s) { return s.Catches(point); });
        return found == _shown.rend() ? nullptr : &*found;
    }

    const Shown* FirstWithin(const SceneObject& object) const {
        const auto found =
            std::ranges::find_if(_shown, [&](const Shown& s) { return s.widget->Owner().IsWithin(object); });
        return found == _shown.end() ? nullptr : &*found;
    }

    /// A point of `rect` at which a press on `target` is taken by nothing in front of it.
    std::optional<Vec2> PressPoint(const Shown& target, const Rect& rect) const {
        // The centre comes first, then points nearer the edges, row by row. In a rectangle from
        // (0, 0) to (100, 50) they start with (50, 25), (20, 25), (80, 25) and (50, 10). Just
        // these nine are tried, so none is returned when all of them are covered.
        constexpr float kFractions[] = {0.5f, 0.2f, 0.8f};
        for (const float y : kFractions) {
            for (const float x : kFractions) {
                const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
                if (Reaches(target, point)) return point;
            }
        }
        return {};
    }

private:
    bool Reaches(const Shown& target, Vec2 point) const {
        const Shown* front = FrontmostAt(point);
        const SceneObject& object = target.widget->Owner();
        if (const Ref<IPressHandler> handler = object.Get<IPressHandler>()) {
            // A label on top of a button still passes the press to the button, so what counts is
            // the handler found from the front widget upwards, not the widget itself.
            return front && front->widget->Owner().GetInParents<IPressHandler>() == handler;
        }
        // Without a press handler, it is enough that nothing foreign lies in front. Both pointers
        // refer to elements of `_shown`, so a lower address means painted earlier, which is behind
        // the target.
        return !front || front < &target || front->widget->Owner().IsWithin(object);
    }

    std::vector<Shown> _shown;
};

std::string TextWithin(const SceneObject& object) {
    std::string text;
    for (const Ref<Label>& label : object.GetAllInChildren<Label>()) {
        if (!label->IsOn() || label->Text().empty()) continue;
        // Labels "Buy" and "5" give "Buy 5"; skipping empty ones above avoids doubled spaces.
        text += (text.empty() ? "" : " ") + label->Text();
    }
    return text;
}

std::optional<Rect> VisibleRect(const Snapshot& snapshot, const SceneObject& object) {
    const Shown* first = snapshot.FirstWithin(object);
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (!first || !rect) return {};
    // The object need not be a widget itself, so the clip comes from the first widget shown in it.
    // ScreenRect is already in screen pixels, which is why the context gets a clip and no
    // transform.
    const Rect visible = UiContext{.clip = first->context.clip}.VisiblePart(rect->ScreenRect());
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

} // namespace

Ref<SceneObject> HitTest(Vec2 point) {
    const Snapshot snapshot;
    const Shown* front = snapshot.FrontmostAt(point);
    return front ? &front->widget->Owner() : nullptr;
}

std::vector<Element> Buttons() {
    const Snapshot snapshot;
    std::vector<Element> buttons;
    for (const Shown& shown : snapshot.All()) {
        const auto* button = dynamic_cast<const Button*>(shown.widget);
        const Rect rect = shown.VisiblePart();
        // The reach is tested last, as it may search the whole list nine times. Buttons that are
        // not interactable stay in the result, marked by `enabled`.
        if (!button || rect.IsEmpty() || !snapshot.PressPoint(shown, rect)) continue;
        buttons.push_back({&button->Owner(), TextWithin(button->Owner()), rect, button->IsInteractable()});
    }
    return buttons;
}

std::vector<Element> Labels() {
    const Snapshot snapshot;
    std::vector<Element> labels;
    for (const Shown& shown : snapshot.All()) {
        const auto* label = dynamic_cast<const Label*>(shown.widget);
        const Rect rect = shown.VisiblePart();
        // A label counts as hidden when its colour is fully transparent, but not when something
        // covers it, since its reach is not tested.
        if (!label || rect.IsEmpty() || label->Text().empty() || label->GetColor().a <= 0) continue;
        labels.push_back({&label->Owner(), label->Text(), rect});
    }
    return labels;
}

std::optional<Rect> VisibleRect(const SceneObject& object) {
    return VisibleRect(Snapshot(), object);
}

std::optional<Vec2> PressPoint(const SceneObject& object) {
    const Snapshot snapshot;
    const std::optional<Rect> rect = VisibleRect(snapshot, object);
    // One snapshot serves both steps, as the target has to be an element of the list that is
    // searched. A rectangle was found, so FirstWithin cannot return null here.
    return rect ? snapshot.PressPoint(*snapshot.FirstWithin(object), *rect) : std::nullopt;
}

} // namespace Engine::ScreenQuery
