/*
 * Runs the components' callbacks pass by pass and ends the lives of what was destroyed. A
 * component switched on for the first time waits for its first run, which comes before the next
 * pass, whichever that is; from then on it is listed for the passes it does not idle in. Dead,
 * switched-off and idle entries drop out as a list is walked. Destruction uses two more lists,
 * handles waiting to be destroyed and memory waiting to be freed, both handled by `Collect`.
 */
#include "engine/scene/scheduler.h"

#include <bit>
#include <cstddef>

#include "engine/core/memory.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"

namespace Engine {
namespace {

/// A level has over a thousand; a ride destroys its pickups and effects a few at a time.
constexpr std::ptrdiff_t kObjectsWorthHandingBack = 200;

struct Entry {
    int order;
    Ref<Component> component;

    bool operator<(const Entry& other) const { return order < other.order; }
};

/// Newcomers wait in `joining`, so that `members` never changes while it is walked.
struct PassList {
    std::vector<Entry> members, joining;

    void Admit() {
        if (joining.empty()) return;
        std::stable_sort(joining.begin(), joining.end());
        const auto middle = members.insert(members.end(), joining.begin(), joining.end());
        // The merge is stable, so at equal order older members stay ahead: orders 1, 5 joined by
        // 5, 3 give 1, 3, 5, 5 with the old 5 first.
        std::inplace_merge(members.begin(), middle, members.end());
        joining.clear();
    }
};

struct Lists {
    std::vector<Entry> awaitingFirstRun;
    std::array<PassList, 3> passes;
    std::vector<Handle> doomed;
    std::vector<std::unique_ptr<Object>> buried;
};

PassList& ListOf(unsigned pass) {
    // A pass is a single bit and its position picks the list: 1 gives list 0, 4 gives list 2.
    return Immortal<Lists>().passes[std::countr_zero(pass)];
}

Entry EntryOf(Component& component) {
    return {component.Type().executionOrder, &component};
}

} // namespace

void Scheduler::SwitchedOn(Component& component) {
    if (component._hasRun) return Enlist(component);
    Immortal<Lists>().awaitingFirstRun.push_back(EntryOf(component));
}

void Scheduler::Enlist(Component& component) {
    for (const Component::Pass pass : {Component::kFixedPass, Component::kUpdatePass, Component::kLatePass}) {
        // A component switched off and on again between two passes is still listed, and must not
        // enter twice.
        if ((component._idlePasses | component._listedPasses) & pass) continue;
        component._listedPasses |= pass;
        ListOf(pass).joining.push_back(EntryOf(component));
    }
}

void Scheduler::FirstRuns() {
    std::vector<Entry>& waiting = Immortal<Lists>().awaitingFirstRun;
    while (!waiting.empty()) {
        std::vector<Entry> batch = std::exchange(waiting, {});
        std::stable_sort(batch.begin(), batch.end());
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            // One switched off before its turn keeps `_hasRun` false, so switching it on queues it
            // again.
            if (!component || !component->_on || std::exchange(component->_hasRun, true)) continue;
            Enlist(*component);
            component->Guarded([component] { component->OnFirstRun(); });
        }
    }
}

void Scheduler::RunPass(Component::Pass pass, void (Component::*callback)()) {
    FirstRuns();
    PassList& list = ListOf(pass);
    list.Admit();
    std::size_t kept = 0;
    for (const Entry entry : list.members) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->_on || (component->_idlePasses & pass)) {
            component->_listedPasses &= ~pass;
            continue;
        }
        // Compacts in place: `kept` never passes the entry being read, and newcomers go to
        // `joining`, so the walk stays valid.
        list.members[kept++] = entry;
        component->Guarded([&] { (component->*callback)(); });
    }
    list.members.resize(kept);
}

void Scheduler::FixedUpdate() {
    RunPass(Component::kFixedPass, &Component::FixedUpdate);
}

void Scheduler::Update() {
    RunPass(Component::kUpdatePass, &Component::Update);
}

void Scheduler::LateUpdate() {
    RunPass(Component::kLatePass, &Component::LateUpdate);
}

void Scheduler::DestroyLater(const Object& doomed) {
    Immortal<Lists>().doomed.push_back(doomed.GetHandle());
}

void Scheduler::Bury(std::unique_ptr<Object> dead) {
    Immortal<Lists>().buried.push_back(std::move(dead));
}

void Scheduler::Collect() {
    Lists& lists = Immortal<Lists>();
    // Signed, since callbacks may create more than is destroyed and make the difference below
    // negative.
    const auto alive = static_cast<std::ptrdiff_t>(Object::CountAlive());
    while (!lists.doomed.empty()) {
        for (const Handle handle : std::exchange(lists.doomed, {})) {
            if (auto* object = dynamic_cast<SceneObject*>(handle.Get())) object->DestroyNow();
            if (auto* component = dynamic_cast<Component*>(handle.Get())) component->DestroyNow();
        }
    }
    Routines::Sweep();
    Tweens::Sweep();
    // Freed only after the sweeps. The list is swapped out first, so a destructor that buries
    // something adds to a fresh list, left for the next call.
    std::exchange(lists.buried, {});
    // What a level leaves behind is free in pieces too small for the next screen's pictures, which would otherwise
    // take memory of their own beside it.
    if (alive - static_cast<std::ptrdiff_t>(Object::CountAlive()) >= kObjectsWorthHandingBack) HandBackFreedMemory();
}

} // namespace Engine
