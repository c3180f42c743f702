/*
 * Keeps all values in a map in memory, beside the set of keys changed since the last commit.
 * Setters and deletions alter the map and note the key; `Save` hands both to the file. Keys stay
 * noted until a commit succeeds, so a failed one is made up for by a later call. `Open` and
 * `Close` replace the whole store, which ends the life of pointers and references into its values.
 */
#include "platform/prefs.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/prefs_file.h"

namespace Platform {
namespace {

struct Store {
    PrefValues values;
    // May name keys that `values` no longer has: that is how a deletion reaches the file.
    PrefKeys changed;
    std::unique_ptr<PrefsFile> file;
    std::string saveProblem;
};

// Made on first use, so it is ready even for a call during static initialisation.
Store& TheStore() {
    static Store store;
    return store;
}

const PrefValue* FindValue(std::string_view key) {
    const PrefValues& values = TheStore().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

template <class T>
const T* Find(std::string_view key) {
    const PrefValue* value = FindValue(key);
    return value ? std::get_if<T>(value) : nullptr;
}

/// The number that a real or a text holds, when it holds a finite one.
std::optional<double> NumberIn(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Engine::ParseNumber<double>(*text);
    if (const auto* real = std::get_if<float>(&value); real && std::isfinite(*real)) return *real;
    // An int ends here too, but `GetInt` has returned it before asking.
    return std::nullopt;
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    // The type counts as well: setting 3.0f over the int 3 is a change. A NaN equals nothing, so
    // it is noted each time.
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    TheStore().values.insert_or_assign(std::string(key), T(value));
    TheStore().changed.emplace(key);
}

/// Logs a new cause once, and returns false.
bool Failed(const char* what, const std::string& problem) {
    std::string& known = TheStore().saveProblem;
    if (known != problem) Engine::Log::Error("Progress cannot be saved ({}); still trying.", what);
    known = problem;
    return false;
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const PrefValue* value = FindValue(key);
    if (!value) return fallback;
    if (const int* whole = std::get_if<int>(value)) return *whole;
    const std::optional<double> number = NumberIn(*value);
    // The range is tested before the cast, which is undefined for a number that does not fit. Both
    // limits are exact as doubles: 2147483647 passes, 2147483648 gives the fallback, and so does
    // 2.5.
    const bool whole = number && *number == std::trunc(*number) && *number >= Limits::min() && *number <= Limits::max();
    return whole ? static_cast<int>(*number) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const PrefValue* value = FindValue(key);
    if (!value) return fallback;
    if (const float* real = std::get_if<float>(value)) return *real;
    if (const auto* text = std::get_if<std::string>(value)) return Engine::ParseNumber<float>(*text).value_or(fallback);
    const int whole = std::get<int>(*value);
    const auto number = static_cast<float>(whole);
    // A float holds every int only up to 16777216. 16777217 would become 16777216, which differs
    // from it as a double, so the fallback is returned.
    return static_cast<double>(number) == whole ? number : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return;
    // Noted before the erase, because `key` may be a view of the entry's own text.
    store.changed.emplace(key);
    store.values.erase(entry);
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

const PrefValues& Prefs::Values() {
    return TheStore().values;
}

void Prefs::Open(const std::filesystem::path& dataFolder) {
    // The old file must go first: its folder lock would refuse a second opening of the same
    // folder.
    Close();
    Store& store = TheStore();
    auto file = std::make_unique<PrefsFile>(dataFolder);
    // If this throws, the store stays empty and without a file.
    store.values = file->Load();
    store.file = std::move(file);
    if (!store.file->NeedsRebuild()) return;
    // A rebuild writes all values whatever is noted; the noted keys get `Save` past its early
    // return.
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    Save();
}

bool Prefs::Save() {
    Store& store = TheStore();
    if (store.changed.empty()) return true;
    try {
        // With no file open the changes count as saved, and the set is still emptied.
        if (store.file) store.file->Commit(store.values, store.changed);
    } catch (const PrefsError& error) {
        return Failed(error.what(), error.Problem());
    } catch (const std::exception& error) {
        return Failed(error.what(), "the save file can't be written");
    }
    if (!store.saveProblem.empty()) Engine::Log::Info("Progress is being saved again.");
    store.saveProblem.clear();
    store.changed.clear();
    return true;
}

const std::string& Prefs::SaveProblem() {
    return TheStore().saveProblem;
}

void Prefs::Close() {
    Save();
    // Destroys the file object, which closes the database and then gives up the folder lock.
    TheStore() = {};
}

} // namespace Platform
