#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace Engine {

/// Shared ownership; the way assets are held.
template <class T>
using Shared = std::shared_ptr<T>;

struct DeadReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(Handle handle, const std::type_info& type);

/// A checked weak handle: it tests false once its target is destroyed, and using it then throws `DeadReference`.
/// `T` is a kind of `Object`, or an interface that one implements. A forward declaration is enough to store one.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(HandleOf(target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _handle(other.GetHandle()) {}

    /// The caller vouches that `handle` names a `T`.
    static Ref FromHandle(Handle handle) {
        Ref ref;
        ref._handle = handle;
        return ref;
    }

    /// The target or null. Use it at once; store the `Ref`.
    T* Get() const {
        if constexpr (requires(Object * object) { static_cast<T*>(object); }) {
            return static_cast<T*>(_handle.Get());
        } else {
            return dynamic_cast<T*>(_handle.Get());
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowDeadReference(_handle, typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _handle.Get() != nullptr; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_handle.Get());
    }

    Handle GetHandle() const { return _handle; }

    /// Identity, which outlasts the target. The order is that of creation, so maps keyed by `Ref` are deterministic.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle.serial == b._handle.serial; }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a._handle.serial <=> b._handle.serial; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    static Handle HandleOf(T* target) {
        const Object* object = nullptr;
        if constexpr (std::is_convertible_v<T*, const Object*>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        return object ? object->GetHandle() : Handle{};
    }

    Handle _handle;
};

} // namespace Engine
