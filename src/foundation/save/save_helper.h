#pragma once

#include "foundation/prelude.h"
#include "platform/prefs.h"

namespace Utils::SaveHelper {

template <class T1, class T2>
struct DataPair {
    T1 One{};
    T2 Two{};

    bool operator==(const DataPair&) const = default;

    static void Describe(Table<DataPair> table) {
        table.template Required<&DataPair::One>("One");
        table.template Required<&DataPair::Two>("Two");
    }
};

/// The stored form of a list: {"Data":[...]}.
template <class T>
struct SaveCell {
    std::vector<T> Data;

    static void Describe(Table<SaveCell> table) { table.template Required<&SaveCell::Data>("Data"); }
};

/// Stores a whole list as JSON text under one key; an empty one as the empty text.
template <class T>
void Save(const std::vector<T>& list, std::string_view key) {
    const auto write = [&list](const Writer& to) { WriteValue(to, SaveCell<T>{list}); };
    Platform::Prefs::SetString(key, list.empty() ? "" : WriteJson(write));
}

/// Appends the stored elements to `list`. Text that is not such a list adds nothing, with a warning.
template <class T>
void Load(std::vector<T>& list, std::string_view key) {
    const std::string text = Platform::Prefs::GetString(key);
    if (text.empty()) return;
    try {
        SaveCell<T> stored;
        ReadJson(text, [&stored](const Reader& from) { ReadValue(from, stored); });
        list.insert(list.end(), stored.Data.begin(), stored.Data.end());
    } catch (const ContentError& error) {
        Log::Warning("The saved list \"{}\" cannot be restored: {}", key, error.what());
    }
}

} // namespace Utils::SaveHelper
