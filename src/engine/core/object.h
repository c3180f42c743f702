#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

/// Names one object for ever: a serial number is never given out twice. All zero names nothing.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;

    /// The object, or null once it is destroyed.
    Object* Get() const;
};

/// Anything that a `Ref` can point at, and so anything that can own subscriptions, routines and tweens.
/// Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// `Handle::Get` for a handle that was read from text and may name any slot.
    static Object* Find(Handle handle);
    /// How many objects are alive.
    static std::size_t CountAlive();

    Handle GetHandle() const { return _handle; }
    /// False for a destroyed object whose memory is kept until the frame ends.
    bool IsAlive() const { return _handle.Get() != nullptr; }

    /// Runs after content or `SetValues` has written the fields. Throw `ContentError` to refuse their values.
    virtual void OnFieldsRead() {}

protected:
    /// Makes every `Ref` to this object test false from now on.
    void Expire();

private:
    friend Handle;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t serial = 0;
    };

    /// A plain pointer, so that it can be read during static initialisation and destruction.
    static inline constinit Slot* _slots = nullptr;

    Handle _handle;
};

inline Object* Handle::Get() const {
    if (serial == 0) return nullptr;
    const Object::Slot& entry = Object::_slots[slot];
    return entry.serial == serial ? entry.object : nullptr;
}

/// Engine state that statics may still reach while the process exits, and that is therefore never destroyed.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

} // namespace Engine
