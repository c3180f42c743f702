/*
 * Builds a JSON tree in place, each writer pointing at one value inside it. Lists and records
 * store their elements in vectors, so adding one can move its siblings and leave writers to them
 * dangling.
 */
#include "engine/assets/writer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"

namespace Engine {

void Writer::Bool(bool value) const {
    *_value = value;
}

// JSON has no infinity, so it goes out as the text that `Reader::Number` turns back.
void Writer::Number(double value) const {
    *_value = value == std::numeric_limits<double>::infinity() ? Json(kInfinityText) : Json(value);
}

void Writer::Integer(std::int64_t value) const {
    *_value = value;
}

void Writer::Text(std::string_view value) const {
    *_value = value;
}

void Writer::Reference(const Object* object) const {
    *_value = nullptr;
    // The null set above is the whole result here; otherwise the first `Member` call turns it into
    // a record.
    if (!object) return;
    Member(kSlotKey).Integer(object->GetHandle().slot);
    Member(kSerialKey).Integer(object->GetHandle().serial);
}

// Needed even when nothing follows: without it an empty list would stay null.
void Writer::BeginList() const {
    *_value = Json::array();
}

Writer Writer::Append() const {
    return Writer(_value->emplace_back());
}

void Writer::BeginRecord() const {
    *_value = Json::object();
}

Writer Writer::Member(std::string_view key) const {
    return Writer((*_value)[std::string(key)]);
}

std::string WriteJson(const std::function<void(const Writer&)>& write) {
    Json value;
    write(Writer(value));
    // Bytes that are not valid UTF-8 become replacement characters instead of making `dump` throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
