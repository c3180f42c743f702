#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An enumeration that content can name. Declare beside it, in its namespace:
///
///     constexpr std::string_view EnumNames(Side) { return "None Up Right Down=4 Left=8"; }
///
/// Values count up from 0 as they do in C++.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

std::optional<int> FindEnumValue(std::string_view names, std::string_view name);
/// The number itself for a value without a name.
std::string FindEnumName(std::string_view names, int value);

template <NamedEnum E>
std::string EnumName(E value) {
    return FindEnumName(EnumNames(value), static_cast<int>(value));
}

} // namespace Engine
