/*
 * Parses JSON text with stricter rules than the library applies by itself, and merges one parsed
 * value into another.
 */
#include "engine/assets/json_text.h"

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

Json ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 100;
    // One set of keys for each open record, the innermost last: {"a":{"x":1},"b":{"x":2}} passes,
    // {"x":1,"x":2} throws.
    std::vector<std::set<std::string>> openRecords;
    const auto check = [&openRecords](int depth, Json::parse_event_t event, const Json& value) {
        if (depth > kMaxDepth) throw ContentError("the values are nested too deeply");
        if (event == Json::parse_event_t::object_start) openRecords.emplace_back();
        if (event == Json::parse_event_t::object_end) openRecords.pop_back();
        if (event == Json::parse_event_t::key && !openRecords.back().insert(value.get<std::string>()).second) {
            throw ContentError(fmt::format("the key {} is repeated", value.dump()));
        }
        return true;
    };
    try {
        return Json::parse(text, check, true, true);
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed identifier; only the text after it is kept.
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find("] ") + 2)));
    }
}

void Overlay(Json& base, const Json& changes) {
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    // {"a":{"y":3}} over {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}. For a new key, `base[key]`
    // adds a null, which the inner call then replaces.
    for (const auto& [key, value] : changes.get_ref<const Json::object_t&>()) Overlay(base[key], value);
}

} // namespace Engine
