/*
 * Turns a part into two stored values, the name of its type and its level, and back into the
 * matching template of `partTypes`. Load goes through `Instance`, so this component has to be
 * created before a stored name is looked up.
 */
#include "foundation/save/save_manager.h"

#include "platform/prefs.h"
#include "vehicle/data/part_type.h"
#include "vehicle/parts/part.h"

namespace Game::Managers {

using Platform::Prefs;

void SaveManager::Describe(Table<SaveManager> table) {
    table.Order(-10);
    table.Field<&SaveManager::partTypes>("partTypes");
}

void SaveManager::Save(const std::string& key, Ref<Part> part) {
    if (!part) return Prefs::SetString(key, "");
    // A part without a type has no name to store, so the key keeps its earlier content.
    if (!part->type) return;
    Prefs::SetString(key, part->type->Name());
    Prefs::SetInt(LevelKey(key), part->Level);
}

Ref<Part> SaveManager::Load(const std::string& key) {
    const std::string name = Prefs::GetString(key);
    if (name.empty()) return {};
    const int level = Prefs::GetInt(LevelKey(key));
    for (const Shared<PartType>& type : Instance->partTypes) {
        // The stored level must be an index into the chain: with 3 levels, 0 to 2 pass and 3 ends
        // in the warning.
        if (type->Name() == name && level >= 0 && level < std::ssize(type->PartLevels)) return type->PartLevels[level];
    }
    Log::Warning("The saved part \"{}\" cannot be restored: there is no {} of level {}", key, name, level);
    return {};
}

} // namespace Game::Managers
