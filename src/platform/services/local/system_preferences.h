#pragma once

#include <string>
#include <string_view>

namespace Platform::Services {

/// Stands for the phone's own preferences, where outside services keep what they must remember (the consent strings,
/// the installation's id). It lies apart from the game's save, in `services/preferences.json`.
class SystemPreferences {
public:
    /// An absent key, or one that holds the other type, gives empty or 0.
    static std::string GetString(const std::string& key);
    static int GetInt(const std::string& key);

    /// Each change is written at once.
    static void SetString(const std::string& key, std::string_view value);
    static void SetInt(const std::string& key, int value);
    static void Remove(const std::string& key);
};

} // namespace Platform::Services
