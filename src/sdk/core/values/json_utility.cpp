/*
 * Writes values as compact JSON and reads JSON back into values. On the way out, Write picks the
 * form by kind and recurses through lists and maps, with every step appending to one string owned
 * by Serialize. On the way in, the library parses the whole text under a depth limit, and ToValue
 * then copies the tree. The ordered JSON type matters here, because it hands object members to
 * Properties in the order of the text.
 */
#include "sdk/core/values/json_utility.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace CorvunaSDK::JsonUtility {
namespace {

using Json = nlohmann::ordered_json;

void Write(const Value& value, std::string& out);

void WriteText(const std::string& text, std::string& out) {
    constexpr int kNoIndent = -1;
    constexpr bool kAsciiOnly = true;
    // Invalid UTF-8 is written as the replacement character; the library's default handler would
    // throw instead.
    out += Json(text).dump(kNoIndent, ' ', kAsciiOnly, Json::error_handler_t::replace);
}

void WriteList(const Value::List& list, std::string& out) {
    out += '[';
    const char* separator = "";
    for (const Value& item : list) {
        // The exchange yields "" for the first item and "," from then on, so there is no trailing
        // comma and an empty list is "[]".
        out += std::exchange(separator, ",");
        Write(item, out);
    }
    out += ']';
}

void WriteMap(const Properties& map, std::string& out) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, value] : map) {
        out += std::exchange(separator, ",");
        WriteText(key, out);
        out += ':';
        Write(value, out);
    }
    out += '}';
}

void Write(const Value& value, std::string& out) {
    if (const auto* text = value.TryGet<std::string>()) {
        WriteText(*text, out);
    } else if (const auto* list = value.TryGet<Value::List>()) {
        WriteList(*list, out);
    } else if (const auto* map = value.TryGet<Properties>()) {
        WriteMap(*map, out);
    } else if (const auto* flag = value.TryGet<bool>()) {
        out += *flag ? "true" : "false";
    } else {
        // A reader takes "-0" for the whole number 0, so a zero is written without its sign.
        const std::optional<double> number = value.AsNumber();
        // Only null has no number at this point. ToString is called for numbers alone; it sends
        // lists and maps back to Serialize, so calling it for those would never end.
        out += !number || !std::isfinite(*number) ? "null" : *number == 0 ? "0" : value.ToString();
    }
}

bool FitsInteger(const Json& json) {
    // The library also counts unsigned numbers as integers, so this test has to come first.
    // 9223372036854775808 is one too large for int64_t and is read as a double.
    if (json.is_number_unsigned()) return std::in_range<int64_t>(json.get<uint64_t>());
    return json.is_number_integer();
}

Value ToValue(const Json& json) {
    if (json.is_object()) {
        Properties map;
        for (const auto& [key, item] : json.items()) map.Set(key, ToValue(item));
        return map;
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(ToValue(item));
        return list;
    }
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    // Has to precede the general number test, which integers pass too; as doubles they would lose
    // digits beyond 2^53.
    if (FitsInteger(json)) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    return {};
}

} // namespace

std::string Serialize(const Value& value) {
    std::string text;
    Write(value, text);
    return text;
}

std::string Serialize(const Properties& properties) {
    std::string text;
    WriteMap(properties, text);
    return text;
}

std::optional<Value> Deserialize(std::string_view text) {
    bool isTooDeep = false;
    const auto keepWhileShallow = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
        // The flag stays set once the limit is passed, so everything after that is rejected as
        // well. The limit also bounds the recursion of ToValue.
        isTooDeep = isTooDeep || depth > kMaxDepth;
        return !isTooDeep;
    };
    const Json json = Json::parse(text, keepWhileShallow, /*allow_exceptions=*/false);
    // Rejected parts are merely dropped from the result, so the flag is needed to tell a cut tree
    // from a whole one. The text "null" is no failure: it gives a present optional that holds a
    // null Value.
    if (isTooDeep || json.is_discarded()) return std::nullopt;
    return ToValue(json);
}

} // namespace CorvunaSDK::JsonUtility
