/*
 * Gives checked access to a parsed JSON tree. Each reader points at one value and carries the path
 * that led there, which its children extend, so that a fault can say where it lies. Faults are
 * thrown as located errors, and `Attempt` catches them and passes their text to the context, which
 * decides whether reading goes on. The tree and the context must outlive the readers made from
 * them.
 */
#include "engine/assets/reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

/// An error whose text already starts with the path of its value.
struct LocatedError : ContentError {
    using ContentError::ContentError;
};

} // namespace

// Throws the located kind because the text already holds a path: an enclosing `Attempt` then
// passes it on without adding its own.
void ReadContext::Report(const std::string& problem) const {
    throw LocatedError(problem);
}

bool Reader::IsNull() const {
    return _value->is_null();
}

bool Reader::IsNumber() const {
    return _value->is_number();
}

bool Reader::IsText() const {
    return _value->is_string();
}

bool Reader::IsList() const {
    return _value->is_array();
}

bool Reader::IsRecord() const {
    return _value->is_object();
}

bool Reader::Bool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

double Reader::Number() const {
    // Tested before the kind check, because infinity is written as a text. `IsNumber` is false for
    // it.
    if (*_value == kInfinityText) return std::numeric_limits<double>::infinity();
    if (!IsNumber()) Fail("expected a number");
    return _value->get<double>();
}

std::int64_t Reader::Integer() const {
    // Goes by how the number is written: 2 passes, 2.0 does not.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    return _value->get<std::int64_t>();
}

const std::string& Reader::Text() const {
    if (!IsText()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

std::size_t Reader::Size() const {
    if (!IsList()) Fail("expected a list");
    return _value->size();
}

Reader Reader::operator[](std::size_t index) const {
    // `Size` also refuses a value that is not a list, before the index is used.
    if (index >= Size()) Fail("the list is too short");
    return {(*_value)[index], *_context, fmt::format("{}[{}]", _path, index)};
}

Reader Reader::Child(const Json& value, std::string_view key) const {
    return {value, *_context, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key)};
}

std::optional<Reader> Reader::Find(std::string_view key) const {
    if (!IsRecord()) Fail("expected a record");
    // A member that is present but null is still found; only an absent one gives nullopt.
    const auto found = _value->find(std::string(key));
    if (found == _value->end()) return std::nullopt;
    return Child(*found, key);
}

Reader Reader::Member(std::string_view key) const {
    const std::optional<Reader> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
    if (!IsRecord()) Fail("expected a record");
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>()) visit(key, Child(value, key));
}

// Takes null, a slot and serial record as `Writer::Reference` makes it, or a text for the context
// to resolve.
Object* Reader::Reference(TypeTest test, const std::type_info& type) const {
    if (IsNull()) return nullptr;
    if (IsRecord()) {
        const Handle handle{static_cast<std::uint32_t>(Member(kSlotKey).Integer()),
                            static_cast<std::uint32_t>(Member(kSerialKey).Integer())};
        Object* object = Object::Find(handle);
        // A handle that finds no object, or one of the wrong type, reads as null without a fault,
        // unlike a text that resolves to nothing.
        return object && test(*object) ? object : nullptr;
    }
    Object* object = _context->Resolve(Text(), test);
    if (!object) Fail(fmt::format("\"{}\" has no {}", Text(), TypeName(type)));
    return object;
}

void Reader::Fail(std::string_view problem) const {
    // Gives "doors[2].speed: expected a number", or the bare problem at the root, where the path
    // is empty.
    throw LocatedError(fmt::format("{}{}{}", _path, _path.empty() ? "" : ": ", problem));
}

void Reader::Attempt(const std::function<void()>& step) const {
    try {
        // Must come before the handler for its base class, which would put the path in front a
        // second time. Whatever `Report` throws leaves `Attempt`.
        step();
    } catch (const LocatedError& error) {
        _context->Report(error.what());
    } catch (const ContentError& error) {
        _context->Report(fmt::format("{}{}{}", _path, _path.empty() ? "" : ": ", error.what()));
    }
}

void ReadJson(std::string_view text, const std::function<void(const Reader&)>& read) {
    const Json value = ParseJson(text);
    // The temporary context lives until `read` returns, and so does `value`; `read` must not keep
    // the reader or its children.
    read(Reader(value, ReadContext()));
}

} // namespace Engine
