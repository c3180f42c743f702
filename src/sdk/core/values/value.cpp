/*
 * Implements a property map that keeps insertion order in a plain vector, along with the printing
 * and comparison of single values. Lookups scan the vector from the front, and both Set and Add
 * search before they append, which keeps keys unique. ToString prints scalars itself and passes
 * lists and maps to JsonUtility, which comes back here for the numbers inside them.
 */
#include "sdk/core/values/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "sdk/core/values/json_utility.h"

namespace CorvunaSDK {
namespace {

/// The shortest digits that read back as `number`.
std::string ShortestText(std::floating_point auto number, std::chars_format format) {
    // The fixed form of a huge double needs over 300 characters, but NumberText asks for it only
    // with exponents from -4 to 14, so 64 are ample. std::to_chars writes no terminator; the
    // returned pointer marks the end.
    std::array<char, 64> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, format).ptr};
}

/// In the general form of the invariant culture: fixed while the decimal exponent lies between -5 and `kDigits` (7 for
/// a float, 15 for a double), else as "1.5E+07" or "1E-05".
template <std::floating_point T>
std::string NumberText(T number) {
    constexpr int kDigits = std::is_same_v<T, float> ? 7 : 15;
    // Has to come first: std::to_chars writes "inf" and "nan" without an exponent, and std::stoi
    // would throw below.
    if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";

    const std::string scientific = ShortestText(number, std::chars_format::scientific);
    const size_t marker = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(marker + 1));
    // The float 1234567 has exponent 6 and prints in full, while 15000000 has 7 and becomes
    // "1.5E+07". At the small end 0.0001 stays as it is and 0.00001 becomes "1E-05".
    if (exponent > -5 && exponent < kDigits) return ShortestText(number, std::chars_format::fixed);
    return fmt::format("{}E{}{:02}", scientific.substr(0, marker), exponent < 0 ? '-' : '+', std::abs(exponent));
}

} // namespace

Properties::Properties() = default;
Properties::Properties(const Properties& other) = default;
Properties::Properties(Properties&& other) noexcept = default;
Properties& Properties::operator=(const Properties& other) = default;
Properties& Properties::operator=(Properties&& other) noexcept = default;
Properties::~Properties() = default;

Properties::Properties(std::initializer_list<Property> properties) {
    _properties.reserve(properties.size());
    // Going through Set lets a repeated key keep its first place and take its last value: a=1,
    // b=2, a=3 gives a=3, b=2.
    for (const auto& [key, value] : properties) Set(key, value);
}

void Properties::Set(std::string_view key, Value value) {
    const auto present = std::ranges::find(_properties, key, &Property::Key);
    if (present == _properties.end()) {
        _properties.push_back({std::string(key), std::move(value)});
    } else {
        present->Value = std::move(value);
    }
}

bool Properties::Add(std::string_view key, Value value) {
    if (Contains(key)) return false;
    _properties.push_back({std::string(key), std::move(value)});
    return true;
}

void Properties::Remove(std::string_view key) {
    std::erase_if(_properties, [key](const Property& property) { return property.Key == key; });
}

void Properties::Clear() {
    _properties.clear();
}

// The pointer leads into the vector, so adding or removing a key may invalidate it. Use it before
// changing the map.
const Value* Properties::Find(std::string_view key) const {
    const auto present = std::ranges::find(_properties, key, &Property::Key);
    return present == _properties.end() ? nullptr : &present->Value;
}

const Value& Properties::At(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range(fmt::format("There is no property \"{}\"", key));
}

bool Properties::IsEmpty() const {
    return _properties.empty();
}

size_t Properties::Count() const {
    return _properties.size();
}

const Property* Properties::begin() const {
    return _properties.data();
}

const Property* Properties::end() const {
    return _properties.data() + _properties.size();
}

bool Properties::operator==(const Properties& other) const {
    // Order counts: the same pairs set in another order compare unequal. Maps of different length
    // are unequal too, as both ends are passed.
    return std::equal(begin(), end(), other.begin(), other.end());
}

std::optional<double> Value::AsNumber() const {
    // Beyond 2^53 this may round: 9007199254740993 becomes 9007199254740992. ToString therefore
    // prints integers directly and not through this method.
    if (const auto* number = TryGet<int64_t>()) return static_cast<double>(*number);
    if (const auto* number = TryGet<float>()) return *number;
    if (const auto* number = TryGet<double>()) return *number;
    return std::nullopt;
}

std::string Value::ToString() const {
    if (IsNull()) return {};
    if (const auto* text = TryGet<std::string>()) return *text;
    if (const auto* flag = TryGet<bool>()) return *flag ? "True" : "False";
    if (const auto* number = TryGet<int64_t>()) return std::to_string(*number);
    // Widening to double first would print 0.1f as "0.10000000149011612" instead of "0.1".
    if (const auto* number = TryGet<float>()) return NumberText(*number);
    if (const auto* number = TryGet<double>()) return NumberText(*number);
    return JsonUtility::Serialize(*this);
}

bool Value::operator==(const Value& other) const {
    // The variant compares the kind before the content, so the integer 1 differs from the double
    // 1.0. A NaN is unequal even to itself.
    return _data == other._data;
}

} // namespace CorvunaSDK
