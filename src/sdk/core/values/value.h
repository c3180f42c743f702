#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CorvunaSDK {

class Value;
struct Property;

/// The properties of an analytics event: unique keys, kept in the order in which they were first set.
///
///     Properties ride{{"bid", 3}, {"speeds", std::vector{1.5, 2.0}}, {"end", Properties{{"stars", 2}}}};
class Properties {
public:
    Properties();
    Properties(std::initializer_list<Property> properties);

    // Out of line, because a Property holds a Value, which may hold Properties, and so is incomplete here.
    Properties(const Properties& other);
    Properties(Properties&& other) noexcept;
    Properties& operator=(const Properties& other);
    Properties& operator=(Properties&& other) noexcept;
    ~Properties();

    /// Replaces the value of a present key in its place, and appends a new key.
    void Set(std::string_view key, Value value);
    /// Appends a new key. A present key keeps its value, and the answer is false.
    bool Add(std::string_view key, Value value);
    /// An absent key is no error.
    void Remove(std::string_view key);
    void Clear();

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Throws std::out_of_range when the key is absent.
    const Value& At(std::string_view key) const;

    bool IsEmpty() const;
    size_t Count() const;
    const Property* begin() const;
    const Property* end() const;

    bool operator==(const Properties& other) const;

private:
    std::vector<Property> _properties;
};

/// One value of an event or of a JSON text. Floats stay apart from doubles, so that each prints in its own precision.
class Value {
public:
    using List = std::vector<Value>;
    using Data = std::variant<std::monostate, bool, int64_t, float, double, std::string, List, Properties>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : _data(flag) {}
    Value(char letter) : _data(std::string(1, letter)) {}
    template <std::integral T>
    Value(T number) : _data(static_cast<int64_t>(number)) {}
    Value(float number) : _data(number) {}
    Value(double number) : _data(number) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(Properties map) : _data(std::move(map)) {}
    Value(List list) : _data(std::move(list)) {}
    /// A list of anything that is a value; a list of lists of integers is a grid.
    template <class T>
    Value(const std::vector<T>& items) : _data(List(items.begin(), items.end())) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    /// Null unless the value is a `T`, which is one of the kinds of `Data`.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&_data);
    }
    /// Throws std::bad_variant_access unless the value is a `T`.
    template <class T>
    const T& Get() const {
        return std::get<T>(_data);
    }
    const Data& Variant() const { return _data; }

    /// Any of the three kinds of number.
    std::optional<double> AsNumber() const;
    /// Text as it is, "True" or "False", numbers in their shortest exact form, lists and maps as JSON, null as "".
    std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    Data _data;
};

struct Property {
    std::string Key;
    CorvunaSDK::Value Value;

    bool operator==(const Property&) const = default;
};

} // namespace CorvunaSDK
