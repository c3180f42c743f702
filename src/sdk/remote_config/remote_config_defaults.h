#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/core/settings/singleton_settings_asset.h"

namespace CorvunaSDK {

/// The remote configuration's values until the server's are active: `content/settings/RemoteConfigDefaults.json`.
class RemoteConfigDefaults final : public SingletonSettingsAsset<RemoteConfigDefaults> {
public:
    static void Describe(Engine::Table<RemoteConfigDefaults> table);

    std::vector<std::pair<std::string, std::string>> GetDefaults() const;

private:
    struct KeyValue {
        static void Describe(Engine::Table<KeyValue> table);
        std::string Key, Value;
    };

    /// Refuses a key that is listed twice.
    void OnFieldsRead() override;

    std::vector<KeyValue> _pairs;
};

} // namespace CorvunaSDK
