#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The key-value store that holds everything the game saves. Reads and writes touch memory only; `Save` commits what
/// changed in one transaction, and the frame loop calls it at the end of every frame. With no file open the store
/// still works, and forgets everything when the process ends.
class Prefs {
public:
    /// An absent key, or one that holds a value of another type, gives `fallback`.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    /// Writing the value that a key already holds costs no I/O.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Replaces the contents of the store with those of `prefs.db` in `dataFolder`, creating both if need be. A damaged
    /// file is set aside under another name. Throws when the folder cannot be used or another process is using it.
    static void Open(const std::filesystem::path& dataFolder);

    /// Commits the changes. If that fails, logs why, keeps them for the next call and returns false.
    static bool Save();

    /// While commits fail: why, in words for the player ("the disk is full"). Empty while saving works.
    static const std::string& SaveProblem();

    /// Saves, releases the data folder and empties the store.
    static void Close();
};

} // namespace Platform
