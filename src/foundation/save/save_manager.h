#pragma once

#include "foundation/prelude.h"

namespace Game {
class Part;
class PartType;
} // namespace Game

namespace Game::Managers {

/// Stores one part under one key, as the name of its chain and, under a second key, its merge level.
class SaveManager : public Component {
public:
    static void Describe(Table<SaveManager> table);

    /// No part stores the empty text and leaves the level key alone.
    static void Save(const std::string& key, Ref<Part> part);
    /// The template of the stored part. Empty for none, and, with a warning, for one that the game does not have.
    static Ref<Part> Load(const std::string& key);
    static std::string LevelKey(const std::string& key) { return "等级" + key; }

    static inline Ref<SaveManager> Instance;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Shared<PartType>> partTypes; ///< Every chain of the game.
};

} // namespace Game::Managers
