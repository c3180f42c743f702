#include "platform/prefs.h"

#include "engine/core/log.h"
#include "platform/prefs_file.h"

namespace Platform {
namespace {

struct Store {
    PrefValues values;
    PrefKeys changed;
    std::unique_ptr<PrefsFile> file;
    std::string saveProblem;
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    const PrefValues& values = TheStore().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Given>
void Set(std::string_view key, Given value) {
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    TheStore().values.insert_or_assign(std::string(key), T(value));
    TheStore().changed.emplace(key);
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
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
    store.changed.emplace(key);
    store.values.erase(entry);
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

void Prefs::Open(const std::filesystem::path& dataFolder) {
    Close();
    auto file = std::make_unique<PrefsFile>(dataFolder);
    TheStore().values = file->Load();
    TheStore().file = std::move(file);
}

bool Prefs::Save() {
    Store& store = TheStore();
    if (store.changed.empty()) return true;
    try {
        if (store.file) store.file->Commit(store.values, store.changed);
    } catch (const std::exception& error) {
        if (store.saveProblem.empty()) Engine::Log::Error("Progress cannot be saved ({}); still trying.", error.what());
        store.saveProblem = "the save file can't be written";
        return false;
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
    TheStore() = {};
}

} // namespace Platform
