#pragma once

#include "foundation/prelude.h"

namespace Game {

class MigrationManager {
public:
    /// Start-up hook: a new version of the game forgets where the blueprint parts were left, since levels may differ.
    static void Initialize();
};

/// Copies the progress of the single-world version to the keys of world 0, never over a key that exists.
/// It belongs in the first scene, before anything reads those keys.
class FixSave : public Component {
    void OnCreate() override;
};

/// Wipes the money and the build of world 0 until its first level has been won, so that level always starts fresh.
class DeleteSaver : public Component {
public:
    static void Describe(Table<DeleteSaver> table);

private:
    void OnCreate() override;
};

} // namespace Game
