#pragma once

#include "foundation/dictionary_extensions.h"

namespace KestrunML {

/// A telemetry event as the vectorizer reads it: one level of keys, with the event's name under "event_type".
using RecordedEvent = Utils::FlatMap;

inline constexpr std::string_view COL_EVENT_TYPE = "event_type", COL_V = "v";
inline constexpr std::string_view ET_RIDE_BEGIN = "ride_begin", ET_RIDE_STATS = "ride_stats", ET_RIDE_END = "ride_end";

/// The places in the "v" list of a "ride_stats" event.
enum ValueFieldEnum {
    V_POINT_FROM,
    V_POINT_TO,
    V_SPEED,
    V_SPEED_AVG,
    V_SPEED_MIN,
    V_SPEED_MAX,
    V_SPEED_STD,
    V_ACC,
    V_ACC_AVG,
    V_ACC_MIN,
    V_ACC_MAX,
    V_ACC_STD,
    V_HEIGHT,
    V_HEIGHT_AVG,
    V_HEIGHT_MIN,
    V_HEIGHT_MAX,
    V_HEIGHT_STD,
    V_CAR_INCLINE,
    V_ROAD_INCLINE,
    V_SURFACE,
    V_TOUCH_SEC,
    V_NONTOUCH_SEC,
    V_TOUCH_COUNT,
    V_INTERVAL_SEC,
    V_ORDER_NUMBER,
};

/// A ride event keeps all its keys. Any other keeps the entries of its "pa", and those of its "sb" and "sa" under
/// names such as "sb_inventory".
RecordedEvent RecordEvent(std::string_view name, const CorvunaSDK::Properties& properties);

// These throw `Error` when the key is absent or holds something else.
int IntegerOf(const RecordedEvent& event, std::string_view key);
const std::string& TextOf(const RecordedEvent& event, std::string_view key);
const std::vector<float>& FloatsOf(const RecordedEvent& event, std::string_view key);
const Utils::IntGrid& GridOf(const RecordedEvent& event, std::string_view key);

} // namespace KestrunML
