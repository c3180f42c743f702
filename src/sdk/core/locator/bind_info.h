#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/ref.h"

namespace CorvunaSDK {

class IServiceLocator;

/// A service that needs others. It is told right after its creation, and must not resolve its own key there.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(IServiceLocator& locator) = 0;
};

/// One entry of the locator, with its key type erased.
struct Binding {
    const std::type_info& Key;
    /// Throws its argument as a pointer to the key type. A handler for `Base*` is the only run-time test of "derives
    /// from" that needs no object, and it adjusts the pointer as a cast would.
    void (*ThrowAsKey)(void* service);
    /// Yields a pointer to the key type; empty until a strategy is chosen.
    std::function<std::shared_ptr<void>()> Strategy;

    std::shared_ptr<void> Resolve() const { return Strategy ? Strategy() : nullptr; }

    /// Null, and nothing is created, unless the key type is or derives from `TBase`.
    template <class TBase>
    std::shared_ptr<TBase> ResolveAs() const {
        TBase* base = nullptr;
        if (!TryCast(nullptr, base)) return nullptr;
        const std::shared_ptr<void> service = Resolve();
        TryCast(service.get(), base);
        return {service, base};
    }

private:
    template <class TBase>
    bool TryCast(void* service, TBase*& result) const {
        try {
            ThrowAsKey(service);
        } catch (TBase* base) { // NOLINT(misc-throw-by-value-catch-by-reference)
            result = base;
            return true;
        } catch (...) { // NOLINT(bugprone-empty-catch): an unrelated key
        }
        return false;
    }
};

/// Completes a `Bind` by choosing how the key resolves; a later choice replaces an earlier one. After a refused
/// `Bind` it tests false and does nothing.
template <class TType>
class BindInfo {
public:
    BindInfo(IServiceLocator& locator, Binding* binding) : _locator(locator), _binding(binding) {}

    explicit operator bool() const { return _binding != nullptr; }

    /// One object for all callers, created on first use or, without `lazyInitiate`, here.
    template <std::derived_from<TType> TConcrete = TType>
    BindInfo AsSingleton(bool lazyInitiate = true) const {
        FromMethod([&locator = _locator, singleton = std::shared_ptr<TType>()]() mutable {
            if (!singleton) singleton = Create<TConcrete>(locator);
            return singleton;
        });
        if (!lazyInitiate) Resolve();
        return *this;
    }

    /// A new object for every caller.
    template <std::derived_from<TType> TConcrete = TType>
    BindInfo AsTransient() const {
        return FromMethod([&locator = _locator] { return Create<TConcrete>(locator); });
    }

    BindInfo FromMethod(std::function<std::shared_ptr<TType>()> getter) const {
        if (_binding) _binding->Strategy = std::move(getter);
        return *this;
    }

    BindInfo FromInstance(std::shared_ptr<TType> instance) const {
        return FromMethod([instance = std::move(instance)] { return instance; });
    }

    /// A component, through its checked handle. The scene owns it: the key resolves to null once it is destroyed.
    BindInfo FromComponent(Engine::Ref<TType> component) const {
        return FromMethod([component] { return std::shared_ptr<TType>(std::shared_ptr<void>(), component.Get()); });
    }

    std::shared_ptr<TType> Resolve() const {
        return _binding ? std::static_pointer_cast<TType>(_binding->Resolve()) : nullptr;
    }

private:
    template <class TConcrete>
    static std::shared_ptr<TType> Create(IServiceLocator& locator) {
        auto service = std::make_shared<TConcrete>();
        if constexpr (std::derived_from<TConcrete, IResolvable>) service->ResolveDependencies(locator);
        return service;
    }

    IServiceLocator& _locator;
    Binding* _binding;
};

} // namespace CorvunaSDK
