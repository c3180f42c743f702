/*
 * Gives each object a slot in one shared table and a fresh serial number; a handle is valid while
 * its slot still holds its serial. Freed slots are reused, and the new serial keeps old handles
 * from matching the new object.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/ref.h"

namespace Engine {
namespace {

struct SlotBook {
    std::vector<std::uint32_t> free;
    std::uint32_t lastSerial = 0;
};

} // namespace

Object::Object() {
    SlotBook& book = Immortal<SlotBook>();
    if (book.free.empty()) {
        auto& slots = Immortal<std::vector<Slot>>();
        book.free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        // Growing the vector may move its storage, so the plain pointer must be refreshed each
        // time.
        _slots = slots.data();
    }
    // The increment comes first, so the first serial is 1, and 0 stays free to mean no object.
    _handle = {book.free.back(), ++book.lastSerial};
    book.free.pop_back();
    _slots[_handle.slot] = {this, _handle.serial};
}

Object::~Object() {
    Expire();
}

Object* Object::Find(Handle handle) {
    // `Get` indexes the table unchecked, so the slot is tested here first.
    return handle.slot < Immortal<std::vector<Slot>>().size() ? handle.Get() : nullptr;
}

std::size_t Object::CountAlive() {
    return Immortal<std::vector<Slot>>().size() - Immortal<SlotBook>().free.size();
}

void Object::Expire() {
    // The destructor calls this again after an early expiry; without the test the slot would be
    // freed twice, and perhaps taken from its next user.
    if (!IsAlive()) return;
    _slots[_handle.slot] = {};
    Immortal<SlotBook>().free.push_back(_handle.slot);
}

void ThrowDeadReference(Handle handle, const std::type_info& type) {
    throw DeadReference(fmt::format("Use of {} {}", handle.serial == 0 ? "a missing" : "a destroyed", TypeName(type)));
}

} // namespace Engine
