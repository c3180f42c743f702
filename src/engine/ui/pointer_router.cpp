/*
 * Carries each pointer event from the hit test to the handlers on the object under it, or on its
 * nearest ancestor that has such a handler. Step sets the pointer position, refreshes the hover
 * and then runs the part for the event's type. Those parts share `_press`, the record of who holds
 * the press. A press goes one of two ways: a 3D collider is carried, or a UI object is pressed and
 * may later give way to a drag. The release empties the record before its handlers are called.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/project_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_query.h"

namespace Engine {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

/// The calls that end something also reach a handler that was switched off meanwhile.
enum class Reach { SwitchedOn, All };

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object, Reach reach = Reach::SwitchedOn) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        if (IsA<Handler>(*component) && (reach == Reach::All || component->IsOn()))
            handlers.emplace_back(component.get());
    }
    return handlers;
}

/// The first object from `object` upwards that has such a handler.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument,
          Reach reach = Reach::SwitchedOn) {
    // The list is collected before the first call, so handlers can change the object's components
    // without disturbing the loop. A component that an earlier handler switches off is still
    // called.
    for (const Ref<Component>& component : HandlersOn<Handler>(object, reach)) {
        if (component) component->Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
    }
}

LayerMask PointerLayers() {
    LayerMask layers{0};
    for (const std::string& name : ProjectSettings::Get().pointerLayers) layers.bits |= 1u << LayerIndex(name);
    return layers;
}

/// The draggable 3D object at `point`, unless `cover`, the rectangle there, hides it.
Ref<SceneObject> PickCollider(Vec2 point, const Ref<SceneObject>& cover) {
    const Ref<Canvas> canvas = cover ? cover->GetInParents<Canvas>() : nullptr;
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : Camera::Main();
    if (!camera) return {};

    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(point), kInfinity, PointerLayers());
    // A hit farther from the camera than the canvas lies behind it and counts as hidden. Without a
    // canvas there is no depth to compare, and the hit stands.
    if (!hit || (canvas && camera->WorldToScreenPoint(hit->point).z > canvas->Depth())) return {};
    return Nearest<IColliderDragHandler>(&hit->collider->Owner());
}

} // namespace

void PointerRouter::Step() {
    using Type = PointerEvent::Type;
    const std::span<const PointerEvent> events = Input::Events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const PointerEvent& event = events[index];
        // Of several moves in a row just the last counts: Move, Move, Press handles the second
        // Move and the Press. Moves on either side of a press or release stay separate, so their
        // order is kept.
        if (event.type == Type::Move && index + 1 < events.size() && events[index + 1].type == Type::Move) continue;

        _position = event.position;
        // Tested anew for each event handled, since the handlers of the one before may have
        // changed what lies under the pointer.
        const Ref<SceneObject> hit = ScreenQuery::HitTest(_position);
        Hover(hit);
        switch (event.type) {
            case Type::Press: BeginPress(hit); break;
            case Type::Move: Drag(); break;
            case Type::Release: EndPress(hit); break;
            case Type::Wheel: Send(Nearest<IWheelHandler>(hit), &IWheelHandler::OnWheel, event.wheel); break;
        }
    }

    if (!_press.carried) return;
    // With events, the loop has already refreshed the hover. Carry then runs in every step that
    // ends with something carried, even with the pointer at rest, when the delta is zero.
    if (events.empty()) Hover(ScreenQuery::HitTest(_position));
    Carry();
}

void PointerRouter::Hover(const Ref<SceneObject>& hit) {
    const PointerData pointer = Since(std::exchange(_hoverPosition, _position));
    const Ref<SceneObject> previous = std::exchange(_hovered, Nearest<IHoverHandler>(hit));
    // Nearest passes over handlers that are switched off, so switching off the hovered one can
    // itself cause this change; Reach::All still lets it hear the exit.
    if (previous != _hovered) Send(previous, &IHoverHandler::OnPointerExit, pointer, Reach::All);
    if (previous != _hovered || pointer.delta != Vec2(0)) Send(_hovered, &IHoverHandler::OnPointerMove, pointer);
}

void PointerRouter::BeginPress(const Ref<SceneObject>& hit) {
    _press = {};
    _press.position = _press.reportedPosition = _position;
    // A carried collider leaves `hit` and `pressed` empty, so this press can neither click nor
    // start a UI drag.
    _press.carried = PickCollider(_position, hit);
    if (_press.carried) return;

    _press.hit = hit;
    _press.pressed = Nearest<IPressHandler>(hit);
    Send(_press.pressed, &IPressHandler::OnPointerDown, Since(_position));
}

void PointerRouter::Drag() {
    const float threshold = kDragThreshold * static_cast<float>(Screen::Size().y);
    // On a screen 1000 pixels high, a press has to move 12 pixels. BeginDrag empties `hit`, so a
    // taker is looked for once per press, even when none accepts.
    if (_press.hit && glm::distance(_position, _press.position) >= threshold) BeginDrag();
    if (!_press.dragged || _position == _press.reportedPosition) return;
    // BeginDrag leaves `reportedPosition` at the press, so the first OnDrag comes right after
    // OnBeginDrag and covers the whole way moved so far.
    Send(_press.dragged, &IDragHandler::OnDrag, Since(std::exchange(_press.reportedPosition, _position)));
}

void PointerRouter::BeginDrag() {
    const PointerData pointer = Since(_press.position);
    // The first handler that is switched on decides for its object.
    const auto accepts = [&](const Ref<SceneObject>& object) {
        // front() needs a list that is not empty, which holds because the objects passed in come
        // from Nearest.
        return dynamic_cast<IDragHandler&>(*HandlersOn<IDragHandler>(object).front()).AcceptsDrag(pointer.delta);
    };
    Ref<SceneObject> taker = Nearest<IDragHandler>(std::exchange(_press.hit, {}));
    while (taker && !accepts(taker)) taker = Nearest<IDragHandler>(taker->Parent());
    if (!taker) return;

    _press.dragged = taker;
    // When another object takes the drag, the pressed one gets its OnPointerUp now and no click.
    // If both are the same object, it stays pressed until the release.
    if (_press.pressed != taker)
        Send(std::exchange(_press.pressed, {}), &IPressHandler::OnPointerUp, pointer, Reach::All);
    Send(taker, &IDragHandler::OnBeginDrag, pointer);
}

void PointerRouter::Carry() {
    _press.wasCarried = true;
    Send(_press.carried, &IColliderDragHandler::OnPointerDrag,
         Since(std::exchange(_press.reportedPosition, _position)));
}

void PointerRouter::EndPress(const Ref<SceneObject>& hit) {
    // The release may lie farther on than the last move, so the rest of the way is reported first.
    // That can even start the drag.
    Drag();
    // A press and release within one step would otherwise bring OnPointerRelease without a single
    // OnPointerDrag before it.
    if (_press.carried && !_press.wasCarried) Carry();

    // Since reads `_press.position`, so this has to come before the record is emptied.
    const PointerData pointer = Since(_press.reportedPosition);
    const Press press = std::exchange(_press, {});
    // A click needs the same press handler object at both ends and no drag; a long move that no
    // handler took still counts. It is settled before OnPointerUp, which may change the scene.
    const bool isClick = !press.dragged && press.pressed == Nearest<IPressHandler>(hit);
    Send(press.carried, &IColliderDragHandler::OnPointerRelease, pointer, Reach::All);
    Send(press.pressed, &IPressHandler::OnPointerUp, pointer, Reach::All);
    if (isClick) Send(press.pressed, &IPressHandler::OnPointerClick, pointer);
    Send(press.dragged, &IDragHandler::OnEndDrag, pointer, Reach::All);
}

} // namespace Engine
