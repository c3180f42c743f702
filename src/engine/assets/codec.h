#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/type_info.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

/// How a field's type is read from JSON, written to it and, where it holds references, remapped.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Reader& from, T& value) {
    Codec<T>::Read(from, value);
}

template <class T>
void WriteValue(const Writer& to, const T& value) {
    Codec<T>::Write(to, value);
}

template <class T>
concept HoldsReferences = requires(T& value, const Remapper& remap) {
    Codec<T>::Remap(value, remap);
};

template <class T>
void RemapValue(T& value, const Remapper& remap) {
    if constexpr (HoldsReferences<T>) Codec<T>::Remap(value, remap);
}

template <class T>
bool IsA(const Object& object) {
    const Object* address = &object;
    return dynamic_cast<const T*>(address) != nullptr;
}

/// Vectors are lists of numbers, a rotation is its three Euler angles, and one number stands for a `Vec2` or `Vec3`
/// of equal parts. A `Vec2i` is written as {"x":1,"y":2} and also read from [1, 2].
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Vec2i> || std::same_as<T, Quat> || std::same_as<T, Color>;

template <PlainValue T>
struct Codec<T> {
    static void Read(const Reader& from, T& value);
    static void Write(const Writer& to, const T& value);
};

template <std::integral T>
requires(!PlainValue<T>) struct Codec<T> {
    static void Read(const Reader& from, T& value) {
        const std::int64_t number = from.Integer();
        if (!std::in_range<T>(number)) from.Fail("the number is out of range");
        value = static_cast<T>(number);
    }
    static void Write(const Writer& to, T value) { to.Integer(static_cast<std::int64_t>(value)); }
};

/// A name, a number, or a list of names whose bits are combined.
int ReadEnum(const Reader& from, std::string_view names);

template <NamedEnum T>
struct Codec<T> {
    static void Read(const Reader& from, T& value) { value = static_cast<T>(ReadEnum(from, EnumNames(value))); }
    static void Write(const Writer& to, T value) { to.Integer(static_cast<int>(value)); }
};

/// A type with a form of its own: it has `Read(const Reader&)`, `Write(const Writer&) const` and, when it holds
/// references, `Remap(const Remapper&)`.
template <class T>
concept SelfReading = requires(T& value, const Reader& from) {
    value.Read(from);
};

template <SelfReading T>
struct Codec<T> {
    static void Read(const Reader& from, T& value) { value.Read(from); }
    static void Write(const Writer& to, const T& value) { value.Write(to); }
    static void Remap(T& value, const Remapper& remap) {
        if constexpr (requires { value.Remap(remap); }) value.Remap(remap);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& from, Ref<T>& value) {
        value = dynamic_cast<T*>(from.Reference(&IsA<T>, typeid(T)));
    }
    static void Write(const Writer& to, const Ref<T>& value) { to.Reference(value.GetHandle().Get()); }
    static void Remap(Ref<T>& value, const Remapper& remap) { value = Ref<T>::FromHandle(remap(value.GetHandle())); }
};

template <class T>
struct Codec<Shared<T>> {
    static void Read(const Reader& from, Shared<T>& value) {
        value = std::static_pointer_cast<T>(Assets::Read(from, &IsA<T>, typeid(T)));
    }
    static void Write(const Writer& to, const Shared<T>& value) { to.Reference(value.get()); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& from, std::optional<T>& value) {
        value.reset();
        if (!from.IsNull()) ReadValue(from, value.emplace());
    }
    static void Write(const Writer& to, const std::optional<T>& value) {
        if (value) WriteValue(to, *value);
    }
    static void Remap(std::optional<T>& value, const Remapper& remap) {
        if (value) RemapValue(*value, remap);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& from, std::vector<T>& list) {
        list.clear();
        for (std::size_t index = 0; index < from.Size(); ++index) {
            T element{};
            ReadValue(from[index], element);
            list.push_back(std::move(element));
        }
    }
    static void Write(const Writer& to, const std::vector<T>& list) {
        to.BeginList();
        for (const T& element : list) WriteValue(to.Append(), element);
    }
    static void Remap(std::vector<T>& list, const Remapper& remap) requires HoldsReferences<T> {
        for (T& element : list) RemapValue(element, remap);
    }
};

} // namespace Engine
