/*
 * Flattens telemetry properties into an event and reads typed entries back out of it. RecordEvent
 * does not check types; the readers do, through Entry for a missing key and Require for a wrong
 * kind, so a bad recording surfaces as an Error when a feature needs it.
 */
#include "prediction/features/recorded_event.h"

#include <fmt/core.h>

#include "prediction/error.h"

namespace KestrunML {
namespace {

using CorvunaSDK::Value;
using namespace Utils::DictionaryExtensions;

/// Anything but a list of numbers stays as it is, for the vectorizer to refuse.
Utils::FlatValue AsFloats(const Value& value) {
    const auto* list = value.TryGet<Value::List>();
    if (!list) return value;
    std::vector<float> floats;
    for (const Value& item : *list) {
        const std::optional<double> number = item.AsNumber();
        // One entry that is not a number keeps the whole list unconverted, and FloatsOf then
        // rejects it. An empty list converts to no floats.
        if (!number) return value;
        floats.push_back(static_cast<float>(*number));
    }
    return floats;
}

// The reference points into the event, as do the results of TextOf, FloatsOf and GridOf, so the
// event must outlive them.
const Utils::FlatValue& Entry(const RecordedEvent& event, std::string_view key) {
    const auto entry = event.find(key);
    if (entry == event.end()) throw Error(fmt::format("An event has no \"{}\"", key));
    return entry->second;
}

// Null means that the entry is a float list, a grid or a scalar of another type; Require turns
// that into an Error.
template <class T>
const T* Scalar(const RecordedEvent& event, std::string_view key) {
    const auto* value = std::get_if<Value>(&Entry(event, key));
    return value ? value->TryGet<T>() : nullptr;
}

template <class T>
const T& Require(const T* value, std::string_view key, std::string_view kind) {
    if (!value) throw Error(fmt::format("An event's \"{}\" is not {}", key, kind));
    return *value;
}

} // namespace

RecordedEvent RecordEvent(std::string_view name, const CorvunaSDK::Properties& properties) {
    RecordedEvent event;
    event.emplace(COL_EVENT_TYPE, Value(name));
    if (name == ET_RIDE_BEGIN || name == ET_RIDE_STATS || name == ET_RIDE_END) {
        for (const auto& [key, value] : properties) event.emplace(key, key == COL_V ? AsFloats(value) : Flatten(value));
        return event;
    }
    AddToDic(event, properties, "pa");
    // The prefixes keep equal keys of the two snapshots apart: the vectorizer compares
    // "sb_inventory" with "sa_inventory".
    AddToDic(event, properties, "sb", "sb");
    AddToDic(event, properties, "sa", "sa");
    return event;
}

int IntegerOf(const RecordedEvent& event, std::string_view key) {
    return static_cast<int>(Require(Scalar<int64_t>(event, key), key, "an integer"));
}

const std::string& TextOf(const RecordedEvent& event, std::string_view key) {
    return Require(Scalar<std::string>(event, key), key, "a text");
}

const std::vector<float>& FloatsOf(const RecordedEvent& event, std::string_view key) {
    return Require(std::get_if<std::vector<float>>(&Entry(event, key)), key, "a list of numbers");
}

const Utils::IntGrid& GridOf(const RecordedEvent& event, std::string_view key) {
    return Require(std::get_if<Utils::IntGrid>(&Entry(event, key)), key, "a grid of integers");
}

} // namespace KestrunML
