#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Names a subscription that has neither an owner nor a function to name it by.
enum class Subscription : std::uint64_t { None = 0 };

/// A list of handlers, called in the order they subscribed. A raise calls a snapshot of the list, so handlers may
/// subscribe and unsubscribe while it runs. A subscription with an owner ends when the owner is destroyed.
/// An exception in a handler ends the raise and reaches whoever raised it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `Subscribe(this, &Door::Open)`.
    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Add(owner->GetHandle(), method, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// `Subscribe(this, [this] { ... })`.
    void Subscribe(const Object* owner, Handler handler) { Add(owner->GetHandle(), {}, std::move(handler)); }
    /// A free or static function.
    void Subscribe(void (&function)(Args...)) { Add({}, &function, function); }
    /// A handler that owns all that it uses; it stays until it is unsubscribed.
    Subscription SubscribeUnowned(Handler handler) {
        const auto id = static_cast<Subscription>(++_lastId);
        Add({}, id, std::move(handler));
        return id;
    }

    /// Each of these removes the latest matching subscription, if there is one.
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        Remove(owner->GetHandle(), method);
    }
    void Unsubscribe(void (&function)(Args...)) { Remove({}, &function); }
    void Unsubscribe(Subscription id) { Remove({}, id); }

    /// Removes every subscription of `owner`.
    void Unsubscribe(const Object* owner) {
        const std::uint32_t serial = owner->GetHandle().serial;
        std::erase_if(Edit(), [serial](const Entry& entry) { return entry->owner.serial == serial; });
    }

    void Clear() { _entries.reset(); }
    bool HasSubscribers() const { return _entries && std::any_of(_entries->begin(), _entries->end(), IsLive); }

    void operator()(Args... args) const {
        const auto snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (IsLive(entry)) entry->handler(args...);
        }
    }

private:
    struct Subscriber {
        Handle owner;
        std::any key;
        Handler handler;
    };
    using Entry = std::shared_ptr<const Subscriber>;

    static bool IsLive(const Entry& entry) { return entry->owner.serial == 0 || entry->owner.Get(); }

    /// The list, copied first when a raise is walking it.
    std::vector<Entry>& Edit() {
        if (!_entries) _entries = std::make_shared<std::vector<Entry>>();
        if (_entries.use_count() > 1) _entries = std::make_shared<std::vector<Entry>>(*_entries);
        return *_entries;
    }

    void Add(Handle owner, std::any key, Handler handler) {
        std::vector<Entry>& entries = Edit();
        std::erase_if(entries, [](const Entry& entry) { return !IsLive(entry); });
        entries.push_back(std::make_shared<const Subscriber>(Subscriber{owner, std::move(key), std::move(handler)}));
    }

    template <class Key>
    void Remove(Handle owner, const Key& key) {
        std::vector<Entry>& entries = Edit();
        for (auto entry = entries.end(); entry != entries.begin();) {
            const Subscriber& subscriber = **--entry;
            const Key* stored = std::any_cast<Key>(&subscriber.key);
            if (subscriber.owner.serial != owner.serial || !stored || *stored != key) continue;
            entries.erase(entry);
            return;
        }
    }

    std::shared_ptr<std::vector<Entry>> _entries;
    std::uint64_t _lastId = 0;
};

} // namespace Engine
