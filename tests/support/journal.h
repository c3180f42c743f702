#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device.h"

namespace Testing {

/// The calls that a local service ("nimbo", "firebase", ...) has journalled in the data folder, oldest first; with
/// `event`, only those that sent it. Each is {"call": ..., "event": ..., "properties": {...}}.
inline std::vector<nlohmann::ordered_json> ReadJournal(
    const std::string& provider, const std::string& event = {},
    const std::filesystem::path& folder = Platform::Device::DataFolder()) {
    std::vector<nlohmann::ordered_json> calls;
    std::ifstream file(folder / "services" / (provider + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        auto call = nlohmann::ordered_json::parse(line);
        if (event.empty() || (call.contains("event") && call["event"] == event)) calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace Testing
