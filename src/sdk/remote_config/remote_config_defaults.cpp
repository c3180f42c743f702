/*
 * Holds the list of default keys and values and hands it out as plain pairs. `OnFieldsRead` checks
 * the list for repeated keys, so `GetDefaults` can copy it without looking for any.
 */
#include "sdk/remote_config/remote_config_defaults.h"

#include <algorithm>

#include "engine/assets/content_error.h"
#include "engine/assets/table.h"

namespace CorvunaSDK {

void RemoteConfigDefaults::KeyValue::Describe(Engine::Table<KeyValue> table) {
    table.Required<&KeyValue::Key>("Key");
    table.Field<&KeyValue::Value>("Value");
}

void RemoteConfigDefaults::Describe(Engine::Table<RemoteConfigDefaults> table) {
    table.Field<&RemoteConfigDefaults::_pairs>("_pairs");
}

std::vector<std::pair<std::string, std::string>> RemoteConfigDefaults::GetDefaults() const {
    std::vector<std::pair<std::string, std::string>> defaults;
    defaults.reserve(_pairs.size());
    for (const KeyValue& pair : _pairs) defaults.emplace_back(pair.Key, pair.Value);
    return defaults;
}

void RemoteConfigDefaults::OnFieldsRead() {
    for (const KeyValue& pair : _pairs) {
        // The count includes the pair itself, so a unique key gives 1. For the keys a, b, a the
        // first a already counts 2 and is refused; an empty list passes.
        if (std::ranges::count(_pairs, pair.Key, &KeyValue::Key) == 1) continue;
        throw Engine::ContentError("the key \"" + pair.Key + "\" is listed twice");
    }
}

} // namespace CorvunaSDK
