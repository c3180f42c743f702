#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/content_error.h"
#include "engine/core/object.h"

namespace Engine {

using Json = nlohmann::ordered_json;

/// Tells whether an object is of the type that a field wants.
using TypeTest = bool (*)(const Object&);

/// Where a value comes from: what its references mean, and what becomes of its faults.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// The object that `reference` names, or its first component that passes `test`; null when there is no such
    /// component. Throws `ContentError` when it names no object. The base knows templates and assets only.
    virtual Object* Resolve(std::string_view reference, TypeTest test) const;
    /// Told of a field that could not be read; the others are still read. The base throws `ContentError`.
    virtual void Report(const std::string& problem) const;
};

/// A view of one JSON value. Asking for the wrong kind of value throws `ContentError` with the value's path.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context, std::string path = {})
        : _value(&value), _context(&context), _path(std::move(path)) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer() const;
    const std::string& Text() const;

    /// The length of a list.
    std::size_t Size() const;
    Reader operator[](std::size_t index) const;

    /// A record's member.
    std::optional<Reader> Find(std::string_view key) const;
    Reader Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const Reader& value)>& visit) const;

    /// The object that this value refers to; null for JSON null.
    Object* Reference(TypeTest test, const std::type_info& type) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `step`, and hands a `ContentError` to the context instead of letting it out.
    void Attempt(const std::function<void()>& step) const;

    const Json& Raw() const { return *_value; }
    /// Another value that stands in this one's place.
    Reader With(const Json& value) const { return {value, *_context, _path}; }

private:
    Reader Child(const Json& value, std::string_view key) const;

    const Json* _value;
    const ReadContext* _context;
    std::string _path;
};

/// Parses `text` and shows it to `read`. Throws `ContentError` for malformed or absurdly deep text.
void ReadJson(std::string_view text, const std::function<void(const Reader&)>& read);

} // namespace Engine
