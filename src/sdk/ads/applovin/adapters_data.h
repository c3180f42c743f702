#pragma once

#include <vector>

#include "engine/assets/table.h"
#include "sdk/core/settings/singleton_settings_asset.h"

namespace CorvunaSDK {

struct AdapterInfo {
    static void Describe(Engine::Table<AdapterInfo> table) {
        table.Field<&AdapterInfo::Name>("Name");
        table.Field<&AdapterInfo::Version>("Version");
    }

    std::string Name;
    /// Plain, or for two systems at once: "android_1.2_ios_1.3".
    std::string Version;
};

/// The ad networks that this build gives the mediation, for testers to read.
class AdaptersData final : public SingletonSettingsAsset<AdaptersData> {
public:
    static void Describe(Engine::Table<AdaptersData> table) { table.Field<&AdaptersData::Adapters>("Adapters"); }

    std::vector<AdapterInfo> Adapters;
};

} // namespace CorvunaSDK
