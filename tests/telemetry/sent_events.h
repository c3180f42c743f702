#pragma once

#include "support/journal.h"

namespace Testing {

/// The properties of each Nimbo event of that name, oldest first. They compare equal only in the same key order.
inline std::vector<nlohmann::ordered_json> Sent(const std::string& event) {
    std::vector<nlohmann::ordered_json> sent;
    for (const auto& call : ReadJournal("nimbo", event)) sent.push_back(call["properties"]);
    return sent;
}

/// The newest Nimbo event that has `key`, as its name and its properties with single quotes.
inline std::string LastWith(const std::string& key) {
    std::string last;
    for (const auto& call : ReadJournal("nimbo")) {
        if (call["properties"].contains(key)) last = call["event"].get<std::string>() + " " + call["properties"].dump();
    }
    std::ranges::replace(last, '"', '\'');
    return last;
}

} // namespace Testing
