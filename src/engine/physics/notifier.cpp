/*
 * Collects what physics has to report and hands it to the listening components. `AddTouches`,
 * `AddExits` and `AddBreak` only store notices; `Deliver` makes the calls and then empties the
 * lists. Listeners may destroy objects or cause new notices in the middle of a delivery, so
 * notices hold references that can be tested and are walked by index. Contact points lie in one
 * shared list, in which each collision notice marks its own stretch.
 */
#include "engine/physics/notifier.h"

#include "engine/physics/backend/shape.h"
#include "engine/physics/backend/touches.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {

using Backend::Touch;

void Notifier::AddTouches(const Backend::TouchList& touches) {
    for (const Touch& touch : touches.All()) {
        const bool enters = touch.phase == Touch::Phase::Enter;
        const bool lasts = enters || touch.phase == Touch::Phase::Stay;
        // `side` picks who is told and is also the sign. An impulse of (0, 5, 0) goes to `a` as it
        // is and to `b` as (0, -5, 0), and the normals flip likewise.
        for (const float side : {1.0f, -1.0f}) {
            const Ref<Collider> told = &(side > 0 ? touch.a : touch.b)->Owner();
            const Ref<Collider> other = &(side > 0 ? touch.b : touch.a)->Owner();
            if (touch.isTrigger) {
                if (enters) _notices.push_back({Kind::TriggerEnter, told, other});
                _notices.push_back({lasts ? Kind::TriggerStay : Kind::TriggerExit, told, other});
            } else if (lasts) {
                // The notice goes in before its points, so the list's size is still the index of
                // the first one. With 3 points stored and 2 in this touch, `a` gets the stretch
                // from 3 and `b` the one from 5.
                _notices.push_back({enters ? Kind::CollisionEnter : Kind::CollisionStay, told, other,
                                    touch.impulse * side, _contacts.size(), touch.Points().size()});
                for (const ContactPoint& at : touch.Points()) _contacts.push_back({at.point, at.normal * side});
            }
        }
    }
}

void Notifier::AddExits(const Backend::TouchList& touches, const Backend::Shape& leaving) {
    for (const Touch& touch : touches.All()) {
        // A touch in its exit phase already gets its notices from `AddTouches`; another here would
        // tell both sides twice.
        if (!touch.isTrigger || touch.phase == Touch::Phase::Exit) continue;
        if (touch.a != &leaving && touch.b != &leaving) continue;
        _notices.push_back({Kind::TriggerExit, &touch.a->Owner(), &touch.b->Owner()});
        _notices.push_back({Kind::TriggerExit, &touch.b->Owner(), &touch.a->Owner()});
    }
}

void Notifier::AddBreak(Joint& joint) {
    _breaks.push_back(&joint);
}

void Notifier::Deliver() {
    // A listener that switches off a collider ends up here again. That inner call returns at once,
    // and the outer loop delivers what was added.
    if (std::exchange(_isDelivering, true)) return;
    std::size_t next = 0;
    const auto deliverNotices = [&] {
        while (next < _notices.size()) Deliver(_notices[next++]);
    };
    deliverNotices();
    for (const Ref<Joint>& joint : _breaks) {
        if (joint) Deliver(*joint);
    }
    // Listeners to a break may have caused trigger exits, which have to go out before the lists
    // are emptied.
    deliverNotices();

    _notices.clear();
    _contacts.clear();
    _breaks.clear();
    _isDelivering = false;
}

// Takes a copy, because a listener may add notices and so move the list's storage during the call.
void Notifier::Deliver(Notice notice) {
    if (!notice.told) return;
    const SceneObject& object = notice.told->Owner();
    // Found before anyone is told, since a listener may re-parent or destroy the collider.
    const Ref<Rigidbody> body = notice.told->Body();
    Tell(object, notice);
    // A body on the collider's own object is skipped, or its listeners would be told twice.
    if (body && &body->Owner() != &object) Tell(body->Owner(), notice);
}

void Notifier::Deliver(Joint& broken) {
    const SceneObject& object = broken.Owner();
    // Read out first, because the joint is gone after `DestroyNow`; its object is still there to
    // be told.
    const float breakForce = broken.breakForce;
    broken.DestroyNow();
    ForEachListener<IJointListener>(object, [&](IJointListener& listener) { listener.OnJointBreak(breakForce); });
}

void Notifier::Tell(const SceneObject& object, const Notice& notice) {
    if (notice.kind == Kind::CollisionEnter || notice.kind == Kind::CollisionStay) {
        return ForEachListener<ICollisionListener>(object, [&](ICollisionListener& listener) {
            // Tested for each listener, since the one before may have destroyed the other
            // collider.
            if (!notice.other) return;
            const Collision collision{*notice.other, notice.impulse,
                                      std::span(_contacts).subspan(notice.firstContact, notice.contactCount)};
            if (notice.kind == Kind::CollisionEnter) return listener.OnCollisionEnter(collision);
            listener.OnCollisionStay(collision);
        });
    }
    ForEachListener<ITriggerListener>(object, [&](ITriggerListener& listener) {
        if (!notice.other) return;
        if (notice.kind == Kind::TriggerEnter) return listener.OnTriggerEnter(*notice.other);
        if (notice.kind == Kind::TriggerStay) return listener.OnTriggerStay(*notice.other);
        listener.OnTriggerExit(*notice.other);
    });
}

// Gathers the matching components before calling any, as a callback may change the object's
// component list. The shared `_listeners` is enough because deliveries do not nest.
template <class Listener, class Call>
void Notifier::ForEachListener(const SceneObject& object, Call call) {
    _listeners.clear();
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Listener*>(component.get())) _listeners.push_back(component.get());
    }
    for (const Ref<Component>& listener : _listeners) {
        // An earlier listener may have destroyed this one or switched it off, so both are checked
        // right before the call.
        if (listener && listener->IsOn()) listener->Guarded([&] { call(dynamic_cast<Listener&>(*listener)); });
    }
}

} // namespace Engine
