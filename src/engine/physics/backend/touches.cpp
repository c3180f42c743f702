/*
 * Turns the contacts and overlaps of a step into touches that enter, stay and exit. BeginStep
 * clears the marks, the sub-steps add what they find, and EndStep moves the touches on by whether
 * they were seen. The list stays sorted by shape ids and kind, which makes lookup a binary search.
 */
#include "engine/physics/backend/touches.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/physics/backend/shape.h"

namespace Engine::Backend {

void TouchList::BeginStep() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Exit; });
    for (Touch& touch : _touches) {
        // A touch held back from the last step keeps its mark and impulse, so it still enters even
        // if it has ended since.
        if (touch.phase == Touch::Phase::Unreported) continue;
        touch.isSeen = false;
        touch.impulse = Vec3(0);
    }
}

void TouchList::AddContacts(const btPersistentManifold& solved, bool isLastSubStep) {
    Shape& first = Shape::Of(solved.getBody0());
    Touch& touch = Find(first, Shape::Of(solved.getBody1()), false);
    touch.beganLate = isLastSubStep && !touch.isSeen && touch.phase == Touch::Phase::Unreported;
    touch.isSeen = true;
    touch.pointCount = solved.getNumContacts();

    btScalar heaviest = 0;
    for (int i = 0; i < touch.pointCount; ++i) {
        const btManifoldPoint& point = solved.getContactPoint(i);
        // Bullet's normal acts on the manifold's first shape, which need not be the older one.
        const Vec3 normal = ToEngine(touch.a == &first ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        touch.points[i] = {ToEngine(point.getPositionWorldOnB()), normal};
        touch.impulse += normal * static_cast<float>(point.getAppliedImpulse());
        if (point.getAppliedImpulse() <= heaviest) continue;
        heaviest = point.getAppliedImpulse();
        // With impulses of 1, 3 and 2, the second point moves to the front and the third stays
        // put.
        std::swap(touch.points[0], touch.points[i]);
    }
}

void TouchList::AddOverlap(Shape& a, Shape& b) {
    Find(a, b, true).isSeen = true;
}

void TouchList::EndStep() {
    for (Touch& touch : _touches) {
        // A blow is taken over two sub-steps. One that began in the last is reported a step later, but whole.
        if (std::exchange(touch.beganLate, false)) continue;
        if (!touch.isSeen) {
            touch.phase = Touch::Phase::Exit;
        } else {
            touch.phase = touch.phase == Touch::Phase::Unreported ? Touch::Phase::Enter : Touch::Phase::Stay;
        }
    }
}

// The touches vanish at once, without passing through the exit phase.
void TouchList::Forget(const Shape& shape) {
    std::erase_if(_touches, [&](const Touch& touch) { return touch.a == &shape || touch.b == &shape; });
}

Touch& TouchList::Find(Shape& a, Shape& b, bool isTrigger) {
    // Both orders of a pair lead to one entry.
    if (b.Id() < a.Id()) return Find(b, a, isTrigger);

    const auto key = [](const Touch& touch) { return std::tuple(touch.a->Id(), touch.b->Id(), touch.isTrigger); };
    const std::tuple wanted(a.Id(), b.Id(), isTrigger);
    const auto place = std::ranges::lower_bound(_touches, wanted, {}, key);
    if (place != _touches.end() && key(*place) == wanted) return *place;
    // Inserting may move the other touches, so a reference from Find holds only until the next
    // insertion.
    return *_touches.insert(place, Touch{.a = &a, .b = &b, .isTrigger = isTrigger});
}

} // namespace Engine::Backend
