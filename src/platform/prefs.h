#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// The key-value store that holds everything the game saves. Reads and writes touch memory only; `Save` commits what
/// changed in one transaction, and the frame loop calls it at the end of every frame. With no file open the store
/// still works, and forgets everything when the process ends.
class Prefs {
public:
    /// An absent key gives `fallback`, and so does a value of another type, unless it is a number that converts
    /// exactly: 10.0 and "10" read as the int 10, 3 and "2.5" as floats. Only text reads as text.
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
    /// Everything the store holds.
    static const PrefValues& Values();

    /// Replaces the contents of the store with those of `prefs.db` in `dataFolder`, creating both if need be. A file
    /// that is not a save is set aside under another name; one in another layout is rebuilt. Throws, saying why and
    /// leaving the file alone, when the game may not read or write it, or another process is using it.
    static void Open(const std::filesystem::path& dataFolder);

    /// Commits the changes. If that fails, logs why, keeps them for the next call and returns false. A full disk is
    /// given back the room that the file's log took.
    static bool Save();

    /// While commits fail: why, in words for the player ("the disk is full"). Empty while saving works.
    static const std::string& SaveProblem();

    /// Saves, releases the data folder and empties the store.
    static void Close();
};

} // namespace Platform
