#pragma once

#include "engine/assets/codec.h"

namespace Engine {

template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](const Reader& from, void* value) { ReadValue(from, *static_cast<T*>(value)); },
    [](const Writer& to, const void* value) { WriteValue(to, *static_cast<const T*>(value)); },
    [](const void* from, void* to, const Remapper& remap) {
        if (from != to) *static_cast<T*>(to) = *static_cast<const T*>(from);
        RemapValue(*static_cast<T*>(to), remap);
    },
    [](void* value) { *static_cast<T*>(value) = T{}; },
};

/// The plain type of a function's only parameter; void when it has none.
template <class Function>
struct ParameterOf {
    using Type = void;
};
template <class R, class P>
struct ParameterOf<R (*)(P)> {
    using Type = std::remove_cvref_t<P>;
};
template <class R, class C, class P>
struct ParameterOf<R (C::*)(P)> : ParameterOf<R (*)(P)> {};
template <class R, class C, class P>
struct ParameterOf<R (C::*)(P) const> : ParameterOf<R (*)(P)> {};

/// Picks one of several methods of one name: `Overload<bool>(&Door::Open)`, `Overload<>(&Door::Open)`.
template <class... Args>
inline constexpr auto Overload = []<class R, class C>(R (C::*method)(Args...)) { return method; };

/// What a type fills in, once, to show content its fields and its wirable methods:
///
///     void Door::Describe(Table<Door> table) {
///         Gate::Describe(table); // the base's entries, when it has any
///         table.Field<&Door::speed>("speed");
///         table.Method<&Door::Open>("Open");
///     }
template <class T>
class Table {
public:
    explicit Table(TypeInfo& info) : _info(&info) {}
    template <std::derived_from<T> Derived>
    requires std::derived_from<T, Object> Table(Table<Derived> derived) : _info(derived._info) {}

    template <auto Member>
    void Field(std::string_view name, Presence presence = Presence::Optional) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        _info->fields.push_back({name, &Locate<Member>, &kValueType<Value>, presence});
    }

    /// A field that content must give.
    template <auto Member>
    void Required(std::string_view name) {
        Field<Member>(name, Presence::Required);
    }

    /// A member or static function with no parameter, or with one of any field type.
    template <auto Function>
    void Method(std::string_view name) {
        using Parameter = typename ParameterOf<decltype(Function)>::Type;
        if constexpr (std::is_void_v<Parameter>) {
            _info->methods.push_back({name, &Invoke<Function>, nullptr, nullptr});
        } else {
            _info->methods.push_back({name, &Invoke<Function, Parameter>, &kValueType<Parameter>, &Hold<Parameter>});
        }
    }

    /// Components with a lower order are created, first run and updated earlier. The default is 0.
    void Order(int executionOrder) { _info->executionOrder = executionOrder; }

private:
    template <class>
    friend class Table;

    template <auto Member>
    static void* Locate(void* instance) {
        using Stored = std::conditional_t<std::derived_from<T, Object>, Object, T>;
        return &(static_cast<T*>(static_cast<Stored*>(instance))->*Member);
    }

    template <auto Function, class... Parameter>
    static void Invoke([[maybe_unused]] Object& target, [[maybe_unused]] const std::any& argument) {
        if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
            (static_cast<T&>(target).*Function)(std::any_cast<const Parameter&>(argument)...);
        } else {
            Function(std::any_cast<const Parameter&>(argument)...);
        }
    }

    template <class Parameter>
    static void* Hold(std::any& storage) {
        return storage.has_value() ? std::any_cast<Parameter>(&storage) : &storage.emplace<Parameter>();
    }

    TypeInfo* _info;
};

template <class T>
concept Described = requires(Table<T> table) {
    T::Describe(table);
};

/// The tables of all types, and the names by which content knows them.
namespace Types {

/// A new, empty table for `type`.
TypeInfo& Declare(const std::type_info& type);
/// Lets content use `type` under its name.
void Publish(const TypeInfo& type);

template <class T>
const TypeInfo& Of() {
    static const TypeInfo& table = []() -> TypeInfo& {
        TypeInfo& info = Declare(typeid(T));
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            info.create = []() -> Object* { return new T(); };
        }
        if constexpr (Described<T>) T::Describe(Table<T>(info));
        return info;
    }();
    return table;
}

/// The table of the object's own class.
const TypeInfo& Of(const Object& object);
const TypeInfo* Find(std::string_view name);
/// Every published type, by name.
std::vector<const TypeInfo*> All();

/// Publishes components and assets under their class names.
template <class... T>
void Add() {
    (Publish(Of<T>()), ...);
}

} // namespace Types

/// A plain record is a field type once it has a table.
template <class T>
requires(Described<T> && !SelfReading<T> && !std::derived_from<T, Object>) struct Codec<T> {
    static void Read(const Reader& from, T& value) { Types::Of<T>().Read(from, &value); }
    static void Write(const Writer& to, const T& value) { Types::Of<T>().Write(to, &value); }
    static void Remap(T& value, const Remapper& remap) { Types::Of<T>().Copy(&value, &value, remap); }
};

} // namespace Engine
